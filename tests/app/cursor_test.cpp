// The mouse pointer over the shown window: a hand over the footer's web address,
// the normal arrow everywhere else.
#include <gtest/gtest.h>

#include <windows.h>

#include "form_fixture.h"
#include "input.h"
#include "pump.h"

namespace {

// Dispatches this thread's messages until the pointer shows want.
bool CursorBecomes(HCURSOR want, DWORD ms = 3000) {
    return zbtest::WaitUntil([want] { return GetCursor() == want; }, ms,
                             [] { Application->ProcessMessages(); });
}

POINT OnScreen(TWinControl* c, int x, int y) {
    POINT p{x, y};
    ClientToScreen(c->Handle(), &p);
    return p;
}

TEST(Cursor, HandOverTheFooterLabelOnly) {
    FormFixture f(EncodeDateTime(2012, 1, 5, 12, 0, 0, 0));
    TForm1& form = f.Form();
    form.Show();
    Application->ProcessMessages();
    ASSERT_TRUE(IsWindowVisible(form.Handle())) << "the window is not shown: is there a display?";
    SetForegroundWindow(form.Handle());

    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND), arrow = LoadCursorW(nullptr, IDC_ARROW);
    ASSERT_NE(hand, arrow);
    struct Spot {
        const char* what;
        POINT at;
    };
    const Spot elsewhere[] = {
        {"the LED clock", zbtest::CenterOf(form.AdvSmoothLedLabel1->Handle())},
        {"the credit line", zbtest::CenterOf(form.AdvSmoothLabel1->Handle())},
        {"the panel", OnScreen(form.AdvSmoothPanel1, 8, 100)},
        {"the etched line", OnScreen(form.AdvSmoothPanel1, 18 + 10, 124)},
        {"the form's margin", OnScreen(&form, 2, 80)},
    };
    const POINT label = zbtest::CenterOf(form.Label1->Handle());
    // Back and forth, so that each spot has to change the pointer.
    for (const Spot& s : elsewhere) {
        zbtest::MoveTo(label.x, label.y);
        EXPECT_TRUE(CursorBecomes(hand)) << "over the footer label, coming from " << s.what;
        zbtest::MoveTo(s.at.x, s.at.y);
        EXPECT_TRUE(CursorBecomes(arrow)) << "over " << s.what;
    }
    form.Hide();
}

}  // namespace
