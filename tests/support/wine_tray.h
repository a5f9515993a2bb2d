#pragma once
// Reads Wine's stand-alone notification area (no desktop, no taskbar): a top-level
// window "__winex11_standalone_tray" ("Wine System Tray") of explorer.exe, one child
// "__winex11_tray_icon" per shown icon, and per icon one "tooltips_class32" window
// owned by the tray whose only tool is that icon window.
#include <windows.h>

#include <string>
#include <vector>

struct WineTrayIcon {
    HWND window;       // the icon's child window in the tray
    RECT screenRect;   // where to point xdotool
    std::wstring tip;  // the tooltip text ("" when none)
};

// The tray window, or null when no icon was ever shown (or no display).
HWND WineTrayWindow();
// The visible icons of every process, in the tray's order (left to right).
std::vector<WineTrayIcon> WineTrayIcons();
// Posts a mouse message to an icon as the pointer would; the tray relays it to the
// icon's owner as its callback message.
void PostToWineTrayIcon(HWND icon, UINT mouseMsg);
