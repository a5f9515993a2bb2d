#pragma once
// Runs the fake browser fixture (fake_browser.exe beside the test exe) for one
// test: a visible window of a browser's class serving DDE under a service name
// on "WWW_GetWindowInfo". The reply and the mode can change while it runs.
#include <windows.h>

#include <string>

#include "fake_browser_wire.h"
#include "process.h"

namespace zbtest {

struct FakeBrowserOptions {
    std::wstring windowClass = L"MozillaWindowClass";
    std::wstring title = L"Fake browser";
    std::wstring service = L"Firefox";
    std::wstring topic = L"WWW_GetWindowInfo";
    FakeMode mode = FakeMode::Answer;
    DWORD lateMs = 3000;  // FakeMode::Late
    std::string reply = "\"http://www.example.com/\",\"Example\",\"\"";
    bool foreground = false;  // SetForegroundWindow once the window is up
};

class FakeBrowser {
public:
    // Starts it and waits until its window is up and its service registered.
    // Started() tells whether that worked; Error() why not.
    explicit FakeBrowser(const FakeBrowserOptions& options = {});
    ~FakeBrowser();  // closes it, or kills it when it does not close
    FakeBrowser(const FakeBrowser&) = delete;
    FakeBrowser& operator=(const FakeBrowser&) = delete;

    bool Started() const { return FStarted; }
    const std::wstring& Error() const { return FError; }

    // Take effect before they return (false when the fixture did not take them).
    bool SetReply(const std::string& bytes);
    bool SetMode(FakeMode mode);
    bool Set(FakeMode mode, const std::string& bytes);
    bool BringToFront();

    // WM_DDE_INITIATE broadcasts for its service seen by its window: one per
    // client connect attempt, answered or not (also in ListenOnly mode).
    long Connects() const { return FShared ? FShared->initiates : 0; }
    // Conversations offered to its DDE server (XTYP_CONNECT), accepted or refused.
    long ServerConnects() const { return FShared ? FShared->connects : 0; }
    long Disconnects() const { return FShared ? FShared->disconnects : 0; }
    long Requests() const { return FShared ? FShared->requests : 0; }
    std::string LastItem() const;
    UINT LastFormat() const { return FShared ? FShared->lastFormat : 0; }

    HWND Window() const { return FWindow; }
    DWORD ProcessId() const { return FProcess.Id(); }
    const ChildProcess& Process() const { return FProcess; }
    // Ends it now (WM_CLOSE, then a kill after a few seconds). True if it closed by itself.
    bool Close();

private:
    bool Apply();

    HANDLE FMapping = nullptr;
    FakeBrowserShared* FShared = nullptr;
    ChildProcess FProcess;
    HWND FWindow = nullptr;
    bool FStarted = false;
    std::wstring FError;
};

}  // namespace zbtest
