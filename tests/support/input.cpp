#include "input.h"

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
    Sleep(50);
}

void ClickAt(int x, int y, Button button, int count) {
    MoveTo(x, y);
    DWORD down = MOUSEEVENTF_LEFTDOWN, up = MOUSEEVENTF_LEFTUP;
    if (button == Button::Right) down = MOUSEEVENTF_RIGHTDOWN, up = MOUSEEVENTF_RIGHTUP;
    if (button == Button::Middle) down = MOUSEEVENTF_MIDDLEDOWN, up = MOUSEEVENTF_MIDDLEUP;
    for (int i = 0; i < count; ++i) {
        Send(down);
        Sleep(20);
        Send(up);
        Sleep(60);  // well inside the double-click time
    }
}

POINT CenterOf(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace zbtest
