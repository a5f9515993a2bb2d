// Painting: the bevel's etched line, a transparent label over a transparent panel,
// and what the real window puts on the screen.
#include <gtest/gtest.h>

#include "ui.h"
#include "window_test_form.h"

namespace {

constexpr COLORREF kMarker = RGB(255, 0, 255);

// A memory DC filled with the marker colour.
class Canvas {
public:
    Canvas(int w, int h) : FScreen(), FDC(FScreen.Get(), w, h), FW(w), FH(h) {
        vclgdi::FillSolid(FDC.Get(), RECT{0, 0, w, h}, kMarker);
    }
    HDC DC() const { return FDC.Get(); }
    COLORREF At(int x, int y) const { return GetPixel(FDC.Get(), x, y) & 0xFFFFFF; }
    int CountNear(COLORREF c, int tolerance) const {
        int n = 0;
        for (int y = 0; y < FH; ++y)
            for (int x = 0; x < FW; ++x) n += zbtest::ColorNear(At(x, y), c, tolerance) ? 1 : 0;
        return n;
    }

private:
    vclgdi::ScreenDC FScreen;
    vclgdi::MemoryDC FDC;
    int FW, FH;
};

TEST(WindowPaint, BevelTopLineIsTwoRowsAcrossTheFullWidth) {
    RequireDisplay();
    TFormRecord record;
    TestFormHolder form(record);
    const COLORREF shadow = ColorToRGB(clBtnShadow), highlight = ColorToRGB(clBtnHighlight);
    ASSERT_NE(shadow, highlight);

    // The bevel alone, at its own origin.
    Canvas own(343, 50);
    form->Bevel1->Paint(own.DC());
    for (int x : {0, 1, 171, 341, 342}) {
        EXPECT_EQ(own.At(x, 0), shadow) << x;
        EXPECT_EQ(own.At(x, 1), highlight) << x;
        EXPECT_EQ(own.At(x, 2), kMarker) << x;
    }
    EXPECT_EQ(own.CountNear(kMarker, 0), 343 * 48) << "nothing drawn below the line";

    // Through its parent, which places it at (18, 124).
    Canvas panel(401, 175);
    form->Panel1->PaintTo(panel.DC());
    EXPECT_EQ(panel.At(18, 124), shadow);
    EXPECT_EQ(panel.At(360, 124), shadow);
    EXPECT_EQ(panel.At(200, 125), highlight);
    EXPECT_EQ(panel.At(17, 124), kMarker);
    EXPECT_EQ(panel.At(361, 124), kMarker);
    EXPECT_EQ(panel.At(200, 123), kMarker);
    EXPECT_EQ(panel.At(200, 126), kMarker);
    EXPECT_EQ(panel.At(280, 140), TTestPanel::Block) << "the panel's own drawing";

    // Raised swaps the colours; the other shapes keep to their edges.
    form->Bevel1->SetStyle(bsRaised);
    Canvas raised(343, 50);
    form->Bevel1->Paint(raised.DC());
    EXPECT_EQ(raised.At(5, 0), highlight);
    EXPECT_EQ(raised.At(5, 1), shadow);
    form->Bevel1->SetStyle(bsLowered);
    form->Bevel1->SetShape(bsBox);
    Canvas box(343, 50);
    form->Bevel1->Paint(box.DC());
    EXPECT_EQ(box.At(5, 0), shadow);
    EXPECT_EQ(box.At(0, 5), shadow);
    EXPECT_EQ(box.At(5, 49), highlight);
    EXPECT_EQ(box.At(342, 5), highlight);
    EXPECT_EQ(box.At(5, 5), kMarker);
    form->Bevel1->SetShape(bsSpacer);
    Canvas spacer(343, 50);
    form->Bevel1->Paint(spacer.DC());
    EXPECT_EQ(spacer.CountNear(kMarker, 0), 343 * 50);
}

TEST(WindowPaint, TransparentLabelShowsPanelAndFormBehindItsText) {
    RequireDisplay();
    TFormRecord record;
    TestFormHolder form(record);
    TLabel* label = form->Label1;
    const int w = label->Width(), h = label->Height();
    // The label lies at (273, 134) of the panel, the panel's block at (260..300, 130..150):
    // the label's first 27 columns show the block, the rest the form's colour.
    Canvas c(w, h);
    label->PaintBackground(c.DC());
    const COLORREF face = ColorToRGB(clBtnFace);
    EXPECT_EQ(c.At(0, 0), TTestPanel::Block);
    EXPECT_EQ(c.At(26, h - 1), TTestPanel::Block);
    EXPECT_EQ(c.At(27, 0), face);
    EXPECT_EQ(c.At(w - 1, h - 1), face);
    EXPECT_EQ(c.CountNear(kMarker, 0), 0) << "the whole background is painted";

    // The text over it, in the font's colour; the background stays where there is no text.
    label->PaintTo(c.DC());
    const COLORREF ink = ColorToRGB(clMaroon);
    EXPECT_GT(c.CountNear(ink, 40), 20);
    EXPECT_EQ(c.At(w - 1, 0), face);

    // Not transparent: its own colour.
    label->SetTransparent(false);
    label->SetColor(clWhite);
    Canvas opaque(w, h);
    label->PaintBackground(opaque.DC());
    EXPECT_EQ(opaque.At(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(opaque.At(w - 1, h - 1), RGB(255, 255, 255));
}

TEST(WindowPaint, TheWindowOnTheScreen) {
    RequireDisplay();
    TFormRecord record;
    TestFormHolder form(record, "  Position = poDesigned\n  Left = 40\n  Top = 60\n");
    form->Show();
    form->Repaint();
    PumpFor(200);
    POINT origin{0, 0};
    ClientToScreen(form->Handle(), &origin);
    EXPECT_EQ(form->Left(), 40);
    // Xvfb has no compositor: the layered window shows opaque.
    auto at = [&](int x, int y) { return zbtest::ScreenPixel(origin.x + x, origin.y + y); };
    EXPECT_EQ(at(2, 2), ColorToRGB(clBtnFace));
    EXPECT_EQ(at(4 + 18 + 100, 4 + 124), ColorToRGB(clBtnShadow));
    EXPECT_EQ(at(4 + 18 + 100, 4 + 125), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(at(4 + 270, 4 + 140), TTestPanel::Block);
    EXPECT_EQ(at(4 + 273 + 1, 4 + 134), TTestPanel::Block) << "behind the label";
    form->Hide();
}

}  // namespace
