#pragma once
// Real mouse input through the system's input queue (under Wine: the X server),
// so the target program sees what a user's mouse would send.
#include <windows.h>

namespace zbtest {

enum class Button { Left, Right, Middle };

// Moves the pointer to the screen point and clicks count times in quick succession.
void ClickAt(int x, int y, Button button = Button::Left, int count = 1);
// The same through the X server (xdotool, left button): Wine then sees the clicks as
// it sees a user's, with the X focus changes that come with them. Returns at once,
// before the clicks arrive; false when xdotool cannot be started (not under Wine).
bool XClickAt(int x, int y, int count = 1);
// Moves the pointer there without clicking.
void MoveTo(int x, int y);
// The centre of a window's rectangle on the screen.
POINT CenterOf(HWND w);

}  // namespace zbtest
