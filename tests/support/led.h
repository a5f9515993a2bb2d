#pragma once
// The LED clock of zembrot.exe's main window, read off the screen.
#include <windows.h>

namespace zbtest {

// The window's LED clock (class TAdvSmoothLedLabel), or null.
HWND FindLed(HWND window);

// The pixel at the centre of one segment (top, upper right, lower right, bottom,
// lower left, upper left, middle: 0..6) of a figure of the LED clock, in the
// clock window's client coordinates, laid out the way the clock lays out its text.
POINT LedSegmentCenter(HWND led, int figure, int segment);

// Two screen pixels at the height of the first figure's top segment: its centre
// (lit in "00:00:00") and a spot left of the figure, where only what lies behind
// the transparent clock shows. Until the clock has painted both look alike.
struct LedProbe {
    COLORREF segment = 0;
    COLORREF beside = 0;
    bool Painted() const;
};
LedProbe ProbeLed(HWND led);

}  // namespace zbtest
