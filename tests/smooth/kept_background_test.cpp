// The LED clock keeps what the panel shows behind it as a bitmap, and its own
// picture over that: a repaint from them gives the very pixels of a full paint,
// also after a new value or a change of the panel's look, and the kept
// background stands in for drawing the panel until the panel says it changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dib.h"
#include "smooth_form.h"

namespace {

constexpr COLORREF kMarker = RGB(255, 0, 255);

class KeptBackground : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(GetSystemMetrics(SM_CXSCREEN), 0) << "no display: run under xvfb-run";
        // A caption large enough to reach into the clock, so that its changes show there.
        form = LoadSmoothForm("    Caption.Font.Height = -60");
        panel = form->AdvSmoothPanel1;
        led = form->AdvSmoothLedLabel1;
        ASSERT_TRUE(led->KeepsBackground()) << "the clock keeps its background";
        led->Caption.SetTimeValue(0);
    }

    // The clock repainted in its window (WM_PAINT, double-buffered as on the
    // screen) and read back from there.
    TPixels Window() { return RepaintedWindow(led->Handle()); }
    // The clock drawn into a 32-bit memory bitmap, its form never shown.
    TPixels Bitmap() {
        TDib dib(led->Width(), led->Height(), kMarker);
        led->PaintBackground(dib.DC());
        led->PaintTo(dib.DC());
        return PixelsOf(dib);
    }

    // Through each step: the first paint after the change (which draws the kept
    // bitmaps again where it must) and the next one, which draws from them,
    // against a full paint the same way by a clock that keeps nothing.
    void ExpectKeptEqualsFull(const std::function<TPixels()>& paint, bool shown) {
        struct Step {
            std::string what;
            std::function<void()> change;
        };
        std::vector<Step> steps{{"as loaded", [] {}}};
        // Every figure through its digits, one place after the other: a changed
        // figure is drawn again alone, over its own piece of the kept background.
        const struct {
            int seconds, last;
        } places[] = {{36000, 2}, {3600, 9}, {600, 5}, {60, 9}, {10, 5}, {1, 9}};
        for (const auto& place : places)
            for (int digit = 1; digit <= place.last; ++digit) {
                const int seconds = digit * place.seconds;
                steps.push_back({"the clock at " + std::to_string(seconds) + " s", [this, seconds] {
                                     led->Caption.SetTimeValue(seconds / 86400.0);
                                 }});
            }
        steps.insert(steps.end(),
                     {
                         {"a new date caption", [&] { panel->Caption.SetText(L"  25.12.2024"); }},
                         {"the panel's size", [&] { panel->SetBounds(4, 4, 381, 150); }},
                         {"the panel's fill",
                          [&] {
                              panel->Fill.ColorMirrorTo = RGB(40, 200, 90);
                              panel->Fill.Changed();
                          }},
                         {"a number, laid out otherwise",
                          [&] {
                              led->Caption.SetValueType(vtNormal);
                              led->Caption.SetValue(3.14);
                          }},
                         {"a new day: the clock and the caption at once",
                          [&] {
                              led->Caption.SetValueType(vtDateTime);
                              led->Caption.SetTimeValue(0);
                              panel->Caption.SetText(L"  26.12.2024");
                          }},
                     });
        if (shown) {
            form->Show();
            UpdateWindow(form->Handle());
            PumpMessages();
        }
        TPixels previous;
        for (const Step& step : steps) {
            step.change();
            if (shown) PumpMessages();
            const TPixels kept = paint(), again = paint();
            led->SetKeepsBackground(false);
            const TPixels full = paint();
            led->SetKeepsBackground(true);
            paint();  // keeps the present look, for the next change to find
            EXPECT_EQ(Difference(kept, full), "") << step.what;
            EXPECT_EQ(Difference(again, full), "") << step.what;
            if (!previous.at.empty()) {
                EXPECT_NE(Difference(full, previous), "") << step.what << " shows in the clock";
            }
            previous = full;
        }
    }

    std::unique_ptr<TSmoothTestForm> form;
    TAdvSmoothPanel* panel = nullptr;
    TAdvSmoothLedLabel* led = nullptr;
};

TEST_F(KeptBackground, RepaintsInTheWindowMatchAFullPaintPixelForPixel) {
    ExpectKeptEqualsFull([this] { return Window(); }, true);
}

TEST_F(KeptBackground, PaintsIntoAMemoryBitmapMatchAFullPaintPixelForPixel) {
    ExpectKeptEqualsFull([this] { return Bitmap(); }, false);
}

TEST_F(KeptBackground, TheBitmapStandsInForThePanelUntilThePanelChanges) {
    const TPixels before = Bitmap();
    // Changed behind the panel's back: the clock still shows the kept look...
    panel->Fill.Color = RGB(255, 0, 0);
    panel->Fill.ColorTo = RGB(255, 0, 0);
    EXPECT_EQ(Difference(Bitmap(), before), "");
    // ...until the panel hears of it.
    panel->Fill.Changed();
    const TPixels after = Bitmap();
    EXPECT_NE(Difference(after, before), "");
    led->SetKeepsBackground(false);
    EXPECT_EQ(Difference(after, Bitmap()), "") << "as a full paint shows it";
}

}  // namespace
