/*
 * Produces mouse clicks by two routes: button events put into the input queue after the cursor is
 * placed, or a command line handed to xdotool. The first route sleeps between its steps and
 * returns after the last release, while the second only starts the program.
 */
#include "input.h"

#include <string>

#include "process.h"

namespace zbtest {

namespace {
void Send(DWORD flags) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    SendInput(1, &in, sizeof in);
}
}  // namespace

void MoveTo(int x, int y) {
    SetCursorPos(x, y);
    // Leaves time for the move to be handled before a button event follows.
    Sleep(50);
}

void ClickAt(int x, int y, Button button, int count) {
    MoveTo(x, y);
    DWORD down = MOUSEEVENTF_LEFTDOWN, up = MOUSEEVENTF_LEFTUP;
    if (button == Button::Right) down = MOUSEEVENTF_RIGHTDOWN, up = MOUSEEVENTF_RIGHTUP;
    if (button == Button::Middle) down = MOUSEEVENTF_MIDDLEDOWN, up = MOUSEEVENTF_MIDDLEUP;
    // With count 2 the second press comes about 80 ms after the first: 20 held down, then 60
    // released.
    for (int i = 0; i < count; ++i) {
        Send(down);
        Sleep(20);
        Send(up);
        Sleep(60);  // well inside the double-click time
    }
}

bool XClickAt(int x, int y, int count) {
    // Wine's own export: the DOS name of a Unix file, from the process heap.
    using ToDosName = WCHAR*(CDECL*)(const char*);
    const auto toDos = reinterpret_cast<ToDosName>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    WCHAR* dos = toDos ? toDos("/usr/bin/xdotool") : nullptr;
    if (!dos) return false;
    // Copied so that the heap buffer can be freed here, ahead of the returns below.
    const std::wstring exe = dos;
    HeapFree(GetProcessHeap(), 0, dos);
    if (GetFileAttributesW(exe.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    std::wstring cmd = QuoteArg(exe) + L" mousemove " + std::to_wstring(x) + L" " +
                       std::to_wstring(y) + L" click --repeat " + std::to_wstring(count) +
                       L" --delay 80 1";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // Wine starts a Unix program without a process handle: its effect is what to wait for.
    if (!CreateProcessW(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi))
        return false;
    if (pi.hThread) CloseHandle(pi.hThread);
    if (pi.hProcess) CloseHandle(pi.hProcess);
    return true;
}

// Halves are cut: edges at 100 and 301 give 200.
POINT CenterOf(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace zbtest
