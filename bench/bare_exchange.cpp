// The bare once-a-second program that zembrot.exe is measured against: every
// second it asks for the foreground window's class and, when it is Firefox's,
// makes the same DDE exchange with a DDEML client of its own. No window, no
// drawing, none of our libraries.
//
//   bare_exchange [--ticks N]     (default 70; then it ends, its exit code the
//                                  number of exchanges that got a reply)
#include <windows.h>
#include <shellapi.h>

#include "bare_dde.h"

namespace {

zbbench::TBareClient* gClient = nullptr;
int gTicks = 0, gLeft = 0;

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    char name[1024];
    const int n = GetClassNameA(GetForegroundWindow(), name, sizeof name);
    if (n > 0 && lstrcmpiA(name, "MozillaWindowClass") == 0 && gClient->Round() > 0) ++gTicks;
    if (--gLeft <= 0) PostQuitMessage(gTicks);
}

int TicksOption() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    int ticks = 70;
    for (int i = 1; argv && i + 1 < argc; ++i)
        if (lstrcmpW(argv[i], L"--ticks") == 0) ticks = _wtoi(argv[i + 1]);
    LocalFree(argv);
    return ticks > 0 ? ticks : 70;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    zbbench::TBareClient client("Firefox", "WWW_GetWindowInfo", "0xffffffff");
    if (!client.Ready()) return -1;
    gClient = &client;
    gLeft = TicksOption();
    if (!SetTimer(nullptr, 0, 1000, Tick)) return -1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return int(msg.wParam);
}
