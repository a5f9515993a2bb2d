// The smooth controls' drawing, checked pixel by pixel in memory bitmaps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dib.h"
#include "looks.h"
#include "smooth/draw_led.h"
#include "smooth/draw_panel.h"
#include "smooth/draw_text.h"

using namespace smooth;

namespace {

const TRgb Back{240, 240, 240};
const COLORREF BackRef = RGB(240, 240, 240);

#define EXPECT_NEAR_RGB(actual, expected, tol)                                                     \
    EXPECT_LE(Distance(actual, expected), tol)                                                     \
        << #actual " = " << ToString(actual) << ", expected " << ToString(expected)

BOOL CALLBACK FindHookWindow(HWND w, LPARAM found) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    if (pid == GetCurrentProcessId() && std::wstring(name) == L"GDI+ Hook Window Class")
        *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

TEST(SmoothGdiplus, StartsAndFindsTahoma) {
    ASSERT_TRUE(EnsureGdiplus());
    // Without GDI+'s background thread there is no hidden window to answer DDE broadcasts.
    bool hookWindow = false;
    EnumWindows(FindHookWindow, reinterpret_cast<LPARAM>(&hookWindow));
    EXPECT_FALSE(hookWindow);
    const TGdipFont tahoma(TFontDesc{L"Tahoma", -16, 0});
    ASSERT_TRUE(tahoma.Ok());
    EXPECT_FALSE(tahoma.FellBack()) << "Tahoma is missing from the Wine prefix";
    EXPECT_FLOAT_EQ(tahoma.EmPixels(), 16);
    // An unknown family falls back to the generic sans-serif one and still draws.
    const TGdipFont unknown(TFontDesc{L"No Such Family 123", -15, 0});
    EXPECT_TRUE(unknown.FellBack());
    TDib dib(120, 30, BackRef);
    TTextStyle style = CreditStyle();
    style.Font.Name = L"No Such Family 123";
    DrawSmoothText(dib.DC(), dib.Rect(), L"Fallback", style);
    int ink = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x) ink += Distance(dib.At(x, y), Back) > 40;
    EXPECT_GT(ink, 20);
}

TEST(SmoothPanelDrawing, BodyBorderCornersAndShadow) {
    TDib dib(401, 175, BackRef);
    DrawPanel(dib.DC(), dib.Rect(), PanelFill(), PanelCaption(), L"");
    // Body 391 x 165: border on the left edge at mid-height.
    EXPECT_NEAR_RGB(dib.At(0, 82), (TRgb{141, 178, 227}), 3);
    EXPECT_NEAR_RGB(dib.At(390, 100), (TRgb{141, 178, 227}), 3);
    EXPECT_NEAR_RGB(dib.At(200, 164), (TRgb{141, 178, 227}), 3);
    // Upper half from Color to ColorTo, lower half from ColorMirror to ColorMirrorTo.
    EXPECT_NEAR_RGB(dib.At(200, 2), (TRgb{233, 241, 250}), 3);
    EXPECT_NEAR_RGB(dib.At(200, 80), (TRgb{199, 216, 237}), 3);
    EXPECT_NEAR_RGB(dib.At(200, 84), (TRgb{199, 216, 237}), 3);
    EXPECT_NEAR_RGB(dib.At(200, 162), (TRgb{231, 242, 255}), 3);
    // Outside the rounded corners nothing is drawn.
    for (POINT p : {POINT{0, 0}, POINT{1, 1}, POINT{390, 0}, POINT{0, 164}, POINT{389, 1}})
        EXPECT_NEAR_RGB(dib.At(p.x, p.y), Back, 0) << p.x << "," << p.y;
    // The shadow: a band right of and below the body, fading outwards; none above it.
    const TRgb inner = Blend(Back, TRgb{128, 128, 128}, 180);
    EXPECT_NEAR_RGB(dib.At(391, 82), inner, 6);
    EXPECT_NEAR_RGB(dib.At(200, 165), inner, 6);
    const int d0 = Distance(dib.At(391, 82), Back), d3 = Distance(dib.At(394, 82), Back),
              d6 = Distance(dib.At(397, 82), Back), d9 = Distance(dib.At(400, 82), Back);
    EXPECT_GT(d0, d3);
    EXPECT_GT(d3, d6);
    EXPECT_GT(d6, d9);
    EXPECT_LE(d9, 6);
    EXPECT_NEAR_RGB(dib.At(395, 3), Back, 0);
    EXPECT_NEAR_RGB(dib.At(3, 170), Back, 0);
}

TEST(SmoothPanelDrawing, CaptionTopLeftWithUnderlineAcrossTheBody) {
    TDib dib(401, 175, BackRef);
    DrawPanel(dib.DC(), dib.Rect(), PanelFill(), PanelCaption(), L"  24.12.2024");
    const TRgb line{28, 114, 176};
    int row = -1;
    for (int y = 5; y < 40 && row < 0; ++y)
        if (Distance(dib.At(300, y), line) <= 3) row = y;
    ASSERT_GT(row, 0) << "no underline in column 300";
    EXPECT_GE(row, 16);
    EXPECT_LE(row, 22);
    for (int x : {2, 150, 388}) EXPECT_NEAR_RGB(dib.At(x, row), line, 3) << "x " << x;
    EXPECT_GT(Distance(dib.At(300, row - 1), line), 20);
    EXPECT_GT(Distance(dib.At(300, row + 1), line), 20);
    // The text: ink above the line, after the two leading spaces, and none past it.
    int ink = 0, left = 401, right = -1;
    for (int y = 2; y < row; ++y)
        for (int x = 2; x < 388; ++x) {
            const TRgb c = dib.At(x, y);
            if (c.r < 100 && c.b > c.r + 40) {
                ++ink;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_GT(ink, 80);
    EXPECT_GE(left, 6);  // two spaces of Tahoma at 16 pixels, about 9 pixels
    EXPECT_LE(left, 14);
    EXPECT_LT(right, 140);
}

TEST(SmoothLedDrawing, LitAndUnlitSegmentsAndDots) {
    TDib dib(343, 89, RGB(255, 255, 255));
    const TRgb white{255, 255, 255};
    DrawLed(dib.DC(), dib.Rect(), L"00:00:00", ClockStyle());
    const TLedLayout layout = LayoutLed(Gdiplus::RectF(0, 0, 343, 89), L"00:00:00", false);
    ASSERT_EQ(layout.Figures.size(), 6u);
    ASSERT_EQ(layout.Dots.size(), 4u);
    // The gradient runs from (255,128,64) at the top to (255,0,0) at the bottom.
    auto lit = [](float y) {
        const float t = y / 89;
        return TRgb{255, static_cast<int>(128 * (1 - t)), static_cast<int>(64 * (1 - t))};
    };
    const Gdiplus::PointF top = layout.Figures[0].Centers[segTop];
    EXPECT_NEAR_RGB(dib.At(static_cast<int>(top.X), static_cast<int>(top.Y)), lit(top.Y), 8);
    const Gdiplus::PointF bottom = layout.Figures[5].Centers[segBottom];
    EXPECT_NEAR_RGB(dib.At(static_cast<int>(bottom.X), static_cast<int>(bottom.Y)), lit(bottom.Y),
                    8);
    // The middle segment of a 0 is unlit: sky blue at opacity 40 over what lies behind.
    const Gdiplus::PointF mid = layout.Figures[0].Centers[segMiddle];
    EXPECT_NEAR_RGB(dib.At(static_cast<int>(mid.X), static_cast<int>(mid.Y)),
                    Blend(white, (TRgb{166, 202, 240}), 40), 3);
    for (const Gdiplus::PointF& dot : layout.Dots)
        EXPECT_NEAR_RGB(dib.At(static_cast<int>(dot.X), static_cast<int>(dot.Y)), lit(dot.Y), 8);
    // Between the figures of one pair, in the corners and at the edges: untouched.
    const int cell = 343 / 6;
    for (POINT p : {POINT{0, 0}, POINT{342, 88}, POINT{cell, 44}, POINT{171, 2}, POINT{171, 86}})
        EXPECT_NEAR_RGB(dib.At(p.x, p.y), white, 0) << p.x << "," << p.y;
}

TEST(SmoothLedDrawing, SegmentsOfEveryDigit) {
    // Segments a..g: top, upper right, lower right, bottom, lower left, upper left, middle.
    const char* const expected[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                      "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    TDib dib(600, 80, RGB(255, 255, 255));
    DrawLed(dib.DC(), dib.Rect(), L"0123456789", ClockStyle());
    const TLedLayout layout = LayoutLed(Gdiplus::RectF(0, 0, 600, 80), L"0123456789", false);
    ASSERT_EQ(layout.Figures.size(), 10u);
    for (int digit = 0; digit < 10; ++digit)
        for (int s = 0; s < 7; ++s) {
            const Gdiplus::PointF p = layout.Figures[digit].Centers[s];
            const TRgb c = dib.At(static_cast<int>(p.X), static_cast<int>(p.Y));
            const bool on =
                std::string(expected[digit]).find(static_cast<char>('a' + s)) != std::string::npos;
            EXPECT_EQ(c.g < 150, on)
                << "digit " << digit << " segment " << char('a' + s) << " " << ToString(c);
        }
}

TEST(SmoothLedDrawing, AnySeparatorIsTwoDots) {
    TDib colon(343, 89, RGB(255, 255, 255)), dot(343, 89, RGB(255, 255, 255));
    DrawLed(colon.DC(), colon.Rect(), L"12:34:56", ClockStyle());
    DrawLed(dot.DC(), dot.Rect(), L"12.34.56", ClockStyle());
    int differ = 0;
    for (int y = 0; y < 89; ++y)
        for (int x = 0; x < 343; ++x) differ += Distance(colon.At(x, y), dot.At(x, y)) > 0;
    EXPECT_EQ(differ, 0);
    const TLedLayout layout = LayoutLed(Gdiplus::RectF(0, 0, 343, 89), L"12.34.56", false);
    EXPECT_EQ(layout.Dots.size(), 4u);
}

TEST(SmoothLabelDrawing, CentredGradientTextAndNothingElse) {
    TDib dib(192, 28, RGB(255, 255, 255));
    DrawSmoothText(dib.DC(), dib.Rect(), L"by the Zembrot authors", CreditStyle());
    int left = 192, right = -1, top = 28, bottom = -1;
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 192; ++x)
            if (Distance(dib.At(x, y), TRgb{255, 255, 255}) > 60) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "nothing drawn";
    EXPECT_NEAR((left + right) / 2.0, 96, 3);
    EXPECT_NEAR((top + bottom) / 2.0, 14, 4);
    EXPECT_GT(right - left, 120);
    for (POINT p : {POINT{0, 0}, POINT{191, 0}, POINT{0, 27}, POINT{191, 27}})
        EXPECT_NEAR_RGB(dib.At(p.x, p.y), (TRgb{255, 255, 255}), 0);
    // Light blue at the top of the line, dark blue at its bottom.
    auto darkest = [&](int y) {
        int g = 255;
        for (int x = left; x <= right; ++x) g = std::min(g, dib.At(x, y).g);
        return g;
    };
    EXPECT_GT(darkest(top + 2), darkest(bottom - 1) + 40);
}

}  // namespace
