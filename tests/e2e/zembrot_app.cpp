/*
 * Runs zembrot.exe as a child process for the length of a test. The constructor throws unless the
 * process starts and its window shows up within 15 seconds, so a finished object has a window
 * handle. Close posts WM_CLOSE and kills a process that outlasts the wait.
 */
#include "zembrot_app.h"

#include <stdexcept>

#include "led.h"
#include "ui.h"

namespace zbtest {

ZembrotApp::ZembrotApp(int showCommand) : FProcess(Beside(L"zembrot.exe"), {}, 0, showCommand) {
    if (!FProcess.Started()) throw std::runtime_error("zembrot.exe did not start");
    WaitUntil([&] { return (FWindow = FindTopLevel(FProcess.Id(), L"Zembrot")) != nullptr; },
              15000);
    if (!FWindow) throw std::runtime_error("no window captioned Zembrot (is there a display?)");
}

// Ends the program when a failed assertion left the test before its own Close.
ZembrotApp::~ZembrotApp() {
    if (FProcess.Running()) Close(5000);
}

HWND ZembrotApp::Led() const { return FindLed(FWindow); }

// Other running programs may have windows of this class, so the owning process decides.
HWND ZembrotApp::TrayWindow() const {
    HWND found = nullptr;
    for (HWND w = FindWindowExW(nullptr, nullptr, L"TTrayIconWindow", nullptr); w;
         w = FindWindowExW(nullptr, w, L"TTrayIconWindow", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == Id()) found = w;
    }
    return found;
}

bool ZembrotApp::Close(DWORD ms) {
    if (FWindow) PostMessageW(FWindow, WM_CLOSE, 0, 0);
    const bool ended = FProcess.Wait(ms);
    if (!ended) FProcess.Kill();
    return ended;
}

}  // namespace zbtest
