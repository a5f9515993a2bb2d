/*
 * Reads other programs' windows through window handles and the screen: captions, classes, child
 * trees and pixels. Searches by text compare the whole string and return the first match, so the
 * order of enumeration decides between duplicates. Child searches take a fresh snapshot through
 * Children, whose handles can go stale once the program changes its windows.
 */
#include "ui.h"

#include <cstdio>
#include <cstdlib>

namespace zbtest {

std::wstring WindowText(HWND w) {
    const int n = GetWindowTextLengthW(w);
    // One character more than the text, because GetWindowTextW also writes a terminator; the
    // resize then drops it and any unused rest.
    std::wstring s(static_cast<size_t>(n) + 1, L'\0');
    s.resize(static_cast<size_t>(GetWindowTextW(w, &s[0], n + 1)));
    return s;
}

std::wstring WindowClass(HWND w) {
    wchar_t buf[256];
    const int n = GetClassNameW(w, buf, 256);
    return std::wstring(buf, n > 0 ? n : 0);
}

namespace {
struct TopSearch {
    DWORD pid;
    // Borrowed from the caller, which is enough because EnumWindows returns only after its last
    // callback.
    const std::wstring* caption;
    HWND found;
};

BOOL CALLBACK TopProc(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<TopSearch*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if ((s->pid == 0 || pid == s->pid) && IsWindowVisible(w) && WindowText(w) == *s->caption) {
        s->found = w;
        // FALSE stops the enumeration, so the first match is kept.
        return FALSE;
    }
    return TRUE;
}

void Collect(HWND parent, std::vector<ChildInfo>& out) {
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        ChildInfo info{c, WindowClass(c), WindowText(c), {}};
        GetWindowRect(c, &info.screen);
        out.push_back(info);
        // Descending before going on to the next sibling puts a window's descendants right behind
        // it in the list.
        Collect(c, out);
    }
}
}  // namespace

HWND FindTopLevel(DWORD pid, const std::wstring& caption) {
    TopSearch s{pid, &caption, nullptr};
    EnumWindows(TopProc, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

std::vector<ChildInfo> Children(HWND parent) {
    std::vector<ChildInfo> out;
    Collect(parent, out);
    return out;
}

HWND FindChildByText(HWND parent, const std::wstring& text) {
    for (const ChildInfo& c : Children(parent))
        if (c.text == text) return c.hwnd;
    return nullptr;
}

COLORREF ScreenPixel(int x, int y) {
    // The device context of the whole screen: the pixel shows whatever is visible at that point,
    // including another window on top.
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return c;
}

COLORREF ClientPixel(HWND w, int x, int y) {
    POINT p{x, y};
    ClientToScreen(w, &p);
    return ScreenPixel(p.x, p.y);
}

bool ColorNear(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(int(GetRValue(a)) - int(GetRValue(b))) <= tolerance &&
           std::abs(int(GetGValue(a)) - int(GetGValue(b))) <= tolerance &&
           std::abs(int(GetBValue(a)) - int(GetBValue(b))) <= tolerance;
}

std::wstring TodayDotted() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    wchar_t buf[16];
    // Day 5 of month 3 starts the text with "05.03."; with a four-digit year it takes 10
    // characters and a terminator.
    swprintf(buf, 16, L"%02u.%02u.%04u", t.wDay, t.wMonth, t.wYear);
    return buf;
}

}  // namespace zbtest
