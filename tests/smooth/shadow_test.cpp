// The panel draws its shadow only where the body lets it show, and not at all
// over a piece of the panel that no shadow reaches. Either way the pixels are
// those of the whole shadow with the body drawn over it: for the whole panel
// and for the pieces of it that the children's backgrounds draw.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dib.h"
#include "looks.h"
#include "smooth/draw_panel.h"

using namespace smooth;

namespace {

constexpr COLORREF kBack = RGB(240, 240, 240);
const RECT kPanel{0, 0, 401, 175};

// What draw puts into the part view of the panel, in a bitmap of its own.
TPixels DrawnInto(const RECT& view, const std::function<void(HDC)>& draw) {
    TDib dib(view.right - view.left, view.bottom - view.top, kBack);
    SetViewportOrgEx(dib.DC(), -view.left, -view.top, nullptr);
    draw(dib.DC());
    SetViewportOrgEx(dib.DC(), 0, 0, nullptr);
    return PixelsOf(dib);
}

// The whole shadow alone, then the body and border alone over it.
void ShadowThenBody(HDC dc, const TFillStyle& fill) {
    TFillStyle shadow = fill;
    shadow.GradientType = gtNone;
    shadow.BorderColor = clNone;
    DrawFill(dc, kPanel, shadow);
    TFillStyle body = fill;
    body.ShadowOffset = 0;
    const int n = fill.ShadowOffset;
    DrawFill(dc, RECT{kPanel.left, kPanel.top, kPanel.right - n, kPanel.bottom - n}, body);
}

TEST(SmoothPanelShadow, ShowsWhereTheBodyLetsItAndNowhereElse) {
    struct Fill {
        const char* what;
        std::function<void(TFillStyle&)> change;
    };
    const Fill fills[] = {
        {"the main window's panel", [](TFillStyle&) {}},
        {"a wider rounding", [](TFillStyle& f) { f.Rounding = 40; }},
        {"square corners", [](TFillStyle& f) { f.Rounding = 0; }},
        {"rounded at the top only", [](TFillStyle& f) { f.RoundingType = rtTop; }},
        {"a short offset", [](TFillStyle& f) { f.ShadowOffset = 3; }},
        {"one opaque colour, no mirror",
         [](TFillStyle& f) {
             f.GradientType = gtSolid;
             f.ColorMirror = f.ColorMirrorTo = clNone;
         }},
        {"a translucent upper half", [](TFillStyle& f) { f.OpacityTo = 200; }},
        {"a translucent lower half", [](TFillStyle& f) { f.OpacityMirrorTo = 128; }},
        {"no border", [](TFillStyle& f) { f.BorderColor = clNone; }},
    };
    const struct {
        const char* what;
        RECT view;
    } views[] = {
        {"the whole panel", kPanel},
        {"the clock's place", {18, 32, 361, 121}},
        {"the credit line's place", {75, 127, 267, 155}},
        {"across the right edge", {370, 20, 401, 60}},
        {"the top right corner", {375, 0, 401, 30}},
        {"the bottom right corner", {360, 145, 401, 175}},
        {"the bottom left corner", {0, 145, 40, 175}},
    };
    for (const Fill& f : fills) {
        TFillStyle fill = PanelFill();
        f.change(fill);
        for (const auto& v : views) {
            const TPixels drawn = DrawnInto(v.view, [&](HDC dc) { DrawFill(dc, kPanel, fill); });
            const TPixels whole = DrawnInto(v.view, [&](HDC dc) { ShadowThenBody(dc, fill); });
            EXPECT_EQ(Difference(drawn, whole), "") << f.what << ", " << v.what;
        }
    }
}

}  // namespace
