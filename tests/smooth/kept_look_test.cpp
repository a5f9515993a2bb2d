// The panel keeps its look as a bitmap: its repaints and the backgrounds of its
// transparent children copy from it and show the very pixels of a full paint by
// a panel that keeps nothing, also after its caption changed, and they do not
// draw the panel again until the panel says it changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dib.h"
#include "smooth_form.h"
#include "vcl/gdiutil.h"

namespace {

class KeptLook : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(GetSystemMetrics(SM_CXSCREEN), 0) << "no display: run under xvfb-run";
        // A caption large enough to reach into both children, so that its changes show there.
        form = LoadSmoothForm("    Caption.Font.Height = -150");
        panel = form->AdvSmoothPanel1;
        ASSERT_TRUE(panel->KeepsLook()) << "the panel keeps its look";
        form->AdvSmoothLedLabel1->Caption.SetTimeValue(0);
        form->Show();
        UpdateWindow(form->Handle());
        PumpMessages();
    }

    struct View {
        std::string what;
        TWinControl* control;
    };
    // The panel, the clock (whose kept background is drawn from the panel's look)
    // and the footer label (which keeps nothing).
    std::vector<View> Views() const {
        return {{"the panel's repaint", panel},
                {"the clock", form->AdvSmoothLedLabel1},
                {"the footer label", form->AdvSmoothLabel1}};
    }

    static TPixels Window(TWinControl* c) { return RepaintedWindow(c->Handle()); }

    // With nothing kept: the panel's repaint, or a child's content over its piece
    // of the panel's full paint (what shows through it is what the panel shows
    // there) in bitmaps like the child's window's.
    TPixels Full(TWinControl* c) {
        panel->SetKeepsLook(false);
        form->AdvSmoothLedLabel1->SetKeepsBackground(false);
        TPixels pixels;
        if (c == panel) {
            pixels = Window(panel);
        } else {
            HDC screen = GetDC(c->Handle());
            vclgdi::MemoryDC whole(screen, panel->Width(), panel->Height()),
                piece(screen, c->Width(), c->Height());
            ReleaseDC(c->Handle(), screen);
            panel->PaintBackground(whole.Get());
            panel->PaintTo(whole.Get());
            BitBlt(piece.Get(), 0, 0, c->Width(), c->Height(), whole.Get(), c->Left(), c->Top(),
                   SRCCOPY);
            c->PaintTo(piece.Get());
            pixels = PixelsOf(piece.Get(), c->Width(), c->Height());
        }
        panel->SetKeepsLook(true);
        form->AdvSmoothLedLabel1->SetKeepsBackground(true);
        return pixels;
    }

    std::unique_ptr<TSmoothTestForm> form;
    TAdvSmoothPanel* panel = nullptr;
};

TEST_F(KeptLook, RepaintsAndChildBackgroundsMatchAFullPaintPixelForPixel) {
    // Each view through a caption of its own, after a look kept before it: the
    // first repaint after the change draws the look again, the next copies it.
    int day = 20;
    for (const View& v : Views()) {
        TPixels previous;
        for (const bool changed : {false, true}) {
            const std::string what = v.what + (changed ? ", a new caption" : ", as loaded");
            if (changed) panel->Caption.SetText(L"  " + std::to_wstring(++day) + L".12.2024");
            PumpMessages();
            const TPixels kept = Window(v.control), again = Window(v.control);
            const TPixels full = Full(v.control);
            Window(v.control);  // keeps the present look, for the change to find
            EXPECT_EQ(Difference(kept, full), "") << what;
            EXPECT_EQ(Difference(again, full), "") << what;
            if (changed) {
                EXPECT_NE(Difference(full, previous), "") << what << ": the change shows";
            }
            previous = full;
        }
    }
}

TEST_F(KeptLook, RepaintsCopyTheLookUntilThePanelChanges) {
    // The clock keeps nothing either: each repaint asks the panel for its background.
    form->AdvSmoothLedLabel1->SetKeepsBackground(false);
    const std::vector<View> views = Views();
    std::vector<TPixels> before;
    for (const View& v : views) before.push_back(Window(v.control));
    // Changed behind the panel's back: the panel is not drawn again...
    for (TColor* c : {&panel->Fill.Color, &panel->Fill.ColorTo, &panel->Fill.ColorMirror,
                      &panel->Fill.ColorMirrorTo})
        *c = RGB(255, 0, 0);
    for (std::size_t i = 0; i < views.size(); ++i)
        EXPECT_EQ(Difference(Window(views[i].control), before[i]), "") << views[i].what;
    // ...until it hears of it.
    panel->Fill.Changed();
    PumpMessages();
    for (std::size_t i = 0; i < views.size(); ++i)
        EXPECT_NE(Difference(Window(views[i].control), before[i]), "") << views[i].what;
}

}  // namespace
