/*
 * Finds the LED label among a window's descendants, recomputes its layout from its client size and
 * current text, and samples the screen at the resulting points. The label must therefore be
 * visible and uncovered when it is probed.
 */
#include "led.h"

#include <cmath>
#include <stdexcept>

#include "smooth/draw_led.h"
#include "ui.h"

namespace zbtest {

HWND FindLed(HWND window) {
    for (const ChildInfo& c : Children(window))
        if (c.className == L"TAdvSmoothLedLabel") return c.hwnd;
    return nullptr;
}

POINT LedSegmentCenter(HWND led, int figure, int segment) {
    RECT r{};
    GetClientRect(led, &r);
    const Gdiplus::RectF box(0, 0, static_cast<float>(r.right), static_cast<float>(r.bottom));
    const smooth::TLedLayout layout = smooth::LayoutLed(box, WindowText(led), false);
    if (figure < 0 || figure >= static_cast<int>(layout.Figures.size()) || segment < 0 ||
        segment > 6)
        throw std::out_of_range("no such LED segment");
    const Gdiplus::PointF c = layout.Figures[figure].Centers[segment];
    return {static_cast<LONG>(std::floor(c.X)), static_cast<LONG>(std::floor(c.Y))};
}

// A difference above 48 in one colour channel is enough: 200 against 150 counts as painted.
bool LedProbe::Painted() const { return !ColorNear(segment, beside, 48); }

LedProbe ProbeLed(HWND led) {
    const POINT top = LedSegmentCenter(led, 0, smooth::segTop);
    LedProbe p;
    p.segment = ClientPixel(led, top.x, top.y);
    p.beside = ClientPixel(led, 2, top.y);
    return p;
}

}  // namespace zbtest
