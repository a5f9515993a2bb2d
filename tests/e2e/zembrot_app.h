#pragma once
// The real zembrot.exe, started for one test and closed again.
#include <windows.h>

#include <string>

#include "led.h"
#include "process.h"

namespace zbtest {

class ZembrotApp {
public:
    // Starts zembrot.exe with the given show command and waits for its window.
    explicit ZembrotApp(int showCommand = -1);
    ~ZembrotApp();
    HWND Window() const { return FWindow; }
    DWORD Id() const { return FProcess.Id(); }
    // The child window showing the LED clock's text ("hh:nn:ss").
    HWND Led() const;
    // The hidden window of its notification-area icon, or null while it has none.
    HWND TrayWindow() const;
    // Closes the window as a user would and waits for the process to end.
    bool Close(DWORD ms = 10000);

private:
    ChildProcess FProcess;
    HWND FWindow = nullptr;
};

}  // namespace zbtest
