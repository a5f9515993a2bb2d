// What the real window draws on the screen: a few pixels whose colours only come
// out right when the panel, the clock and the etched line are drawn as they should.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "ui.h"
#include "zembrot_app.h"

using namespace zbtest;

namespace {

// The form's layout: the panel at (4, 4), its body 10 pixels short of its
// 401 x 175 rectangle (the shadow), the clock at (18, 32) and the line at (18, 124) in it.
constexpr int kPanel = 4;
constexpr int kBodyHeight = 175 - 10;
constexpr COLORREF kBorder = RGB(141, 178, 227);
constexpr COLORREF kFillAtMiddle = RGB(199, 216, 237);  // where the two halves meet
constexpr COLORREF kLitTop = RGB(255, 128, 64), kLitBottom = RGB(255, 0, 0);
constexpr COLORREF kSkyBlue = RGB(166, 202, 240);
constexpr int kOffOpacity = 40;

std::string Hex(COLORREF c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "R%u G%u B%u", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

::testing::AssertionResult Near(COLORREF actual, COLORREF expected, int tolerance) {
    if (ColorNear(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << Hex(actual) << ", expected " << Hex(expected) << " within " << tolerance;
}

int Mix(int from, int to, double t) { return static_cast<int>(from + (to - from) * t + 0.5); }

// The clock's vertical gradient at row y of its height h (pixel centres).
COLORREF LitAt(int y, int h) {
    const double t = (y + 0.5) / h;
    return RGB(Mix(GetRValue(kLitTop), GetRValue(kLitBottom), t),
               Mix(GetGValue(kLitTop), GetGValue(kLitBottom), t),
               Mix(GetBValue(kLitTop), GetBValue(kLitBottom), t));
}

// Colour c at opacity a over the background.
COLORREF Over(COLORREF c, int a, COLORREF bg) {
    const double t = a / 255.0;
    return RGB(Mix(GetRValue(bg), GetRValue(c), t), Mix(GetGValue(bg), GetGValue(c), t),
               Mix(GetBValue(bg), GetBValue(c), t));
}

TEST(WindowLook, PanelBorderFillAndEtchedLine) {
    ZembrotApp app;
    const HWND w = app.Window();
    auto at = [&](int x, int y) { return ClientPixel(w, x, y); };
    const int mid = kPanel + kBodyHeight / 2;
    ASSERT_TRUE(WaitUntil([&] { return ColorNear(at(kPanel, mid), kBorder, 4); }, 5000))
        << "border not drawn: " << Hex(at(kPanel, mid));

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_TRUE(Near(at(kPanel - 1, mid), face, 0)) << "the margin left of the body";
    EXPECT_TRUE(Near(at(kPanel + 1, mid), kFillAtMiddle, 6)) << "the fill inside the border";
    // The border runs down the whole straight part of the left side.
    for (int y : {kPanel + 12, kPanel + kBodyHeight - 13})
        EXPECT_TRUE(Near(at(kPanel, y), kBorder, 4)) << "y " << y;

    // The etched line, left of the credit line so that nothing is drawn over it.
    const int lx = kPanel + 18 + 10, ly = kPanel + 124;
    EXPECT_TRUE(Near(at(lx, ly), GetSysColor(COLOR_BTNSHADOW), 0));
    EXPECT_TRUE(Near(at(lx, ly + 1), GetSysColor(COLOR_BTNHIGHLIGHT), 0));
    EXPECT_FALSE(Near(at(lx, ly + 2), GetSysColor(COLOR_BTNHIGHLIGHT), 8)) << "two rows only";
    EXPECT_TRUE(app.Close());
}

TEST(WindowLook, LedFiguresShowZeroInTheirColours) {
    ZembrotApp app;
    const HWND led = app.Led();
    ASSERT_NE(led, nullptr);
    ASSERT_EQ(WindowText(led), L"00:00:00");
    RECT rc{};
    GetClientRect(led, &rc);
    POINT origin{0, 0};
    MapWindowPoints(led, app.Window(), &origin, 1);
    EXPECT_EQ(origin.x, kPanel + 18);
    EXPECT_EQ(origin.y, kPanel + 32);
    EXPECT_EQ(rc.right, 343);
    EXPECT_EQ(rc.bottom, 89);
    auto at = [&](POINT p) { return ClientPixel(led, p.x, p.y); };
    const POINT top0 = LedSegmentCenter(led, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return ColorNear(at(top0), LitAt(top0.y, rc.bottom), 6); }, 5000))
        << "clock not drawn: " << Hex(at(top0));

    // A "0" lights all but its middle segment; the unlit one stays faintly sky blue
    // over the panel, which shows unchanged between the first two figures.
    const POINT mid0 = LedSegmentCenter(led, 0, 6), mid1 = LedSegmentCenter(led, 1, 6);
    const COLORREF panel = at({(mid0.x + mid1.x) / 2, mid0.y});
    const COLORREF unlit = Over(kSkyBlue, kOffOpacity, panel);
    ASSERT_FALSE(ColorNear(unlit, panel, 2)) << "too faint to tell: " << Hex(panel);
    for (int figure = 0; figure < 6; ++figure) {
        for (int segment = 0; segment < 6; ++segment) {
            const POINT p = LedSegmentCenter(led, figure, segment);
            EXPECT_TRUE(Near(at(p), LitAt(p.y, rc.bottom), 6))
                << "figure " << figure << " segment " << segment;
        }
        EXPECT_TRUE(Near(at(LedSegmentCenter(led, figure, 6)), unlit, 2)) << "figure " << figure;
    }
    EXPECT_TRUE(app.Close());
}

}  // namespace
