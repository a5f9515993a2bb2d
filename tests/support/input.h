#pragma once
// Real mouse input through the system's input queue (under Wine: the X server),
// so the target program sees what a user's mouse would send.
#include <windows.h>

namespace zbtest {

enum class Button { Left, Right, Middle };

// Moves the pointer to the screen point and clicks count times in quick succession.
void ClickAt(int x, int y, Button button = Button::Left, int count = 1);
// Moves the pointer there without clicking.
void MoveTo(int x, int y);
// The centre of a window's rectangle on the screen.
POINT CenterOf(HWND w);

}  // namespace zbtest
