#pragma once
// Looking at another program's windows as a user (or a screen reader) would.
#include <windows.h>

#include <string>
#include <vector>

namespace zbtest {

std::wstring WindowText(HWND w);
std::wstring WindowClass(HWND w);

// The first visible top-level window of the process with that caption (pid 0:
// of any process).
HWND FindTopLevel(DWORD pid, const std::wstring& caption);

struct ChildInfo {
    HWND hwnd;
    std::wstring className;
    std::wstring text;
    RECT screen;  // in screen coordinates
};
// Every child window, depth first, in z-order.
std::vector<ChildInfo> Children(HWND parent);
// The child whose window text is text, or null.
HWND FindChildByText(HWND parent, const std::wstring& text);

// One pixel of the screen, as 0x00BBGGRR.
COLORREF ScreenPixel(int x, int y);
// One pixel of the screen at a point of a window's client area.
COLORREF ClientPixel(HWND w, int x, int y);
// True when each of the three channels differs by at most tolerance.
bool ColorNear(COLORREF a, COLORREF b, int tolerance);

// Today's date as "dd.mm.yyyy" from the system clock.
std::wstring TodayDotted();

}  // namespace zbtest
