#pragma once
// What the fake browser fixture and its controller share: a named block of
// memory that the controller creates and the fixture opens by name.
#include <windows.h>

#include <cstdint>

namespace zbtest {

// How the fake browser serves its DDE service on "WWW_GetWindowInfo".
enum class FakeMode : LONG {
    Answer = 0,          // the reply bytes, in the requested format
    NoData = 1,          // accepts, then answers every request with no data
    Never = 2,           // accepts, never answers (the request is blocked)
    Refuse = 3,          // refuses the conversation (XTYP_CONNECT: FALSE)
    ExitMidRequest = 4,  // the process ends at once while a request waits
    QuitMidRequest = 5,  // shuts DDE down (terminating the conversation) mid-request, then exits
    ListenOnly = 6,      // no DDE service at all; only counts the broadcasts
    Late = 7,            // the reply bytes, after lateMs in which it pumps no messages
};

struct FakeBrowserShared {
    static constexpr DWORD ReplyCapacity = 4u * 1024u * 1024u;

    // Written by the fixture.
    volatile LONG ready;        // 1 once the window is up and the mode applied
    volatile LONG initiates;    // WM_DDE_INITIATE for its service seen by its window
    volatile LONG connects;     // XTYP_CONNECT callbacks (accepted or refused)
    volatile LONG disconnects;  // XTYP_DISCONNECT callbacks
    volatile LONG requests;     // XTYP_REQUEST callbacks
    volatile LONG applied;      // settings applied so far
    std::uint64_t hwnd;
    DWORD pid;
    UINT lastFormat;     // of the last request
    char lastItem[256];  // of the last request, zero-terminated

    // Written by the controller, read by the fixture at start and on WM_FAKE_APPLY.
    LONG mode;     // a FakeMode
    DWORD lateMs;  // how long a Late answer takes
    DWORD replySize;
    char reply[ReplyCapacity];
};

// Messages to the fixture's window (sent, so they have taken effect on return).
constexpr UINT WM_FAKE_APPLY = WM_APP + 1;       // re-read mode and reply
constexpr UINT WM_FAKE_FOREGROUND = WM_APP + 2;  // SetForegroundWindow on itself
// WM_CLOSE ends the fixture normally.

}  // namespace zbtest
