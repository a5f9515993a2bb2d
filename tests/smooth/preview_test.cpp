// The main window's client area drawn as the controls draw it, for a look by eye:
// set ZEMBROT_SMOOTH_PREVIEW to a .bmp path and the picture is written there.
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

void DrawAt(HDC dc, int x, int y, void (*draw)(HDC)) {
    POINT old;
    SetViewportOrgEx(dc, x, y, &old);
    draw(dc);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

TEST(SmoothPreview, MainWindowClientArea) {
    TDib dib(399, 174, GetSysColor(COLOR_BTNFACE));
    HDC dc = dib.DC();
    // Panel at (4, 4), its children at their places in it.
    DrawAt(dc, 4, 4, [](HDC d) {
        DrawPanel(d, RECT{0, 0, 401, 175}, PanelFill(), PanelCaption(), L"  24.12.2024");
    });
    DrawAt(dc, 22, 36, [](HDC d) { DrawLed(d, RECT{0, 0, 343, 89}, L"01:23:45", ClockStyle()); });
    DrawAt(dc, 22, 128, [](HDC d) {
        RECT top{0, 0, 343, 1}, below{0, 1, 343, 2};
        FillRect(d, &top, GetSysColorBrush(COLOR_BTNSHADOW));
        FillRect(d, &below, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    });
    DrawAt(dc, 79, 131, [](HDC d) {
        DrawSmoothText(d, RECT{0, 0, 192, 28}, L"by the Zembrot authors", CreditStyle());
    });
    DrawAt(dc, 277, 138, [](HDC d) {
        HFONT font =
            CreateFontW(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
        HGDIOBJ old = SelectObject(d, font);
        SetBkMode(d, TRANSPARENT);
        TextOutW(d, 0, 0, L"www.example.com", 15);
        SelectObject(d, old);
        DeleteObject(font);
    });
    // The panel's border shows on the left, the cut shadow on the right edge.
    EXPECT_LE(Distance(dib.At(4, 90), TRgb{141, 178, 227}), 3);
    EXPECT_LT(dib.At(398, 90).r, GetRValue(GetSysColor(COLOR_BTNFACE)));
    if (const wchar_t* path = _wgetenv(L"ZEMBROT_SMOOTH_PREVIEW")) {
        EXPECT_TRUE(dib.SaveBmp(path));
    }
}

}  // namespace
