// The panel drawn in pieces, as the children's backgrounds draw it: its shadow
// is drawn only where the body lets it show, and not at all over a piece that
// no shadow reaches, and neither the shadow nor the caption is drawn where the
// DC's clipping leaves a piece out. Either way the pixels are those of the whole
// shadow with the body drawn over it, and of a piece drawn into a bitmap of its
// own size.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "dib.h"
#include "looks.h"
#include "smooth/draw_panel.h"

using namespace smooth;

namespace {

constexpr COLORREF kBack = RGB(240, 240, 240);
const RECT kPanel{0, 0, 401, 175};

// What draw puts into the part view of the panel, in a bitmap of its own: of
// the view's size, or larger by spare pixels and clipped to the view, as a
// window's paint goes through a bitmap kept for larger windows.
TPixels DrawnInto(const RECT& view, const std::function<void(HDC)>& draw, int spare = 0) {
    const int w = view.right - view.left, h = view.bottom - view.top;
    TDib dib(w + spare, h + spare, kBack);
    const int saved = SaveDC(dib.DC());
    IntersectClipRect(dib.DC(), 0, 0, w, h);
    SetViewportOrgEx(dib.DC(), -view.left, -view.top, nullptr);
    draw(dib.DC());
    RestoreDC(dib.DC(), saved);
    TDib piece(w, h, kBack);
    BitBlt(piece.DC(), 0, 0, w, h, dib.DC(), 0, 0, SRCCOPY);
    return PixelsOf(piece);
}

const struct {
    const char* what;
    RECT view;
} kViews[] = {
    {"the whole panel", kPanel},
    {"the clock's place", {18, 32, 361, 121}},
    {"the credit line's place", {75, 127, 267, 155}},
    {"across the right edge", {370, 20, 401, 60}},
    {"the top right corner", {375, 0, 401, 30}},
    {"the bottom right corner", {360, 145, 401, 175}},
    {"the bottom left corner", {0, 145, 40, 175}},
    {"the caption's last figures", {88, 0, 130, 24}},
    {"across the caption's foot", {0, 15, 120, 40}},
};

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

TEST(SmoothPanelPieces, TheShadowShowsWhereTheBodyLetsItAndNowhereElse) {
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
    for (const Fill& f : fills) {
        TFillStyle fill = PanelFill();
        f.change(fill);
        for (const auto& v : kViews) {
            const TPixels whole = DrawnInto(v.view, [&](HDC dc) { ShadowThenBody(dc, fill); });
            for (int spare : {0, 64}) {
                const TPixels drawn = DrawnInto(
                    v.view, [&](HDC dc) { DrawFill(dc, kPanel, fill); }, spare);
                EXPECT_EQ(Difference(drawn, whole), "")
                    << f.what << ", " << v.what << ", " << spare << " pixels to spare";
            }
        }
    }
}

TEST(SmoothPanelPieces, TheCaptionShowsThroughALargerClippedBitmapAsInItsOwn) {
    const RECT foot = kViews[std::size(kViews) - 1].view;
    for (const wchar_t* text :
         {L"  24.12.2024", L"  a caption that runs on and on, past the clock"})
        for (float height : {-16.0f, -60.0f}) {
            TPanelCaptionStyle caption = PanelCaption();
            caption.Text.Font.Height = height;
            const auto draw = [&](HDC dc) { DrawPanel(dc, kPanel, PanelFill(), caption, text); };
            for (const auto& v : kViews)
                EXPECT_EQ(Difference(DrawnInto(v.view, draw, 64), DrawnInto(v.view, draw)), "")
                    << v.what << ", font height " << height;
            // The caption does show in a piece it reaches.
            EXPECT_NE(Difference(DrawnInto(foot, draw),
                                 DrawnInto(foot,
                                           [&](HDC dc) {
                                               DrawPanel(dc, kPanel, PanelFill(), caption, L"");
                                           })),
                      "");
        }
}

}  // namespace
