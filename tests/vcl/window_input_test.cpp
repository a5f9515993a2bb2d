// The mouse over and on the label, and the timer's ticks from the message loop.
#include <gtest/gtest.h>

#include "window_test_form.h"

namespace {

POINT CentreOf(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The pointer moved to a screen point: the system asks the window under it
// for its cursor (WM_SETCURSOR), as it does for a user's mouse.
HCURSOR CursorOver(POINT screen) {
    SetCursorPos(screen.x + 1, screen.y + 1);
    PumpFor(30);
    SetCursorPos(screen.x, screen.y);
    PumpFor(30);
    return GetCursor();
}

TEST(WindowInput, HandOverTheLabelArrowElsewhere) {
    RequireDisplay();
    TFormRecord record;
    TestFormHolder form(record, "  Position = poDesigned\n  Left = 100\n  Top = 100\n");
    form->Show();
    PumpFor(100);
    HWND label = form->Label1->Handle(), panel = form->Panel1->Handle();
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND), arrow = LoadCursorW(nullptr, IDC_ARROW);
    ASSERT_NE(hand, arrow);

    const POINT overLabel = CentreOf(label);
    EXPECT_EQ(WindowFromPoint(overLabel), label);
    EXPECT_EQ(SendMessageW(label, WM_NCHITTEST, 0, MAKELPARAM(overLabel.x, overLabel.y)), HTCLIENT);
    EXPECT_EQ(CursorOver(overLabel), hand);

    POINT overPanel = CentreOf(panel);
    EXPECT_EQ(WindowFromPoint(overPanel), panel);
    EXPECT_EQ(CursorOver(overPanel), arrow);
    POINT overForm{1, 1};
    ClientToScreen(form->Handle(), &overForm);
    EXPECT_EQ(WindowFromPoint(overForm), form->Handle());
    EXPECT_EQ(CursorOver(overForm), arrow);
    // Over the bevel, a graphic control the panel hit-tests: its cursor is the default.
    POINT overBevel{0, 0};
    ClientToScreen(panel, &overBevel);
    overBevel.x += 18 + 50;
    overBevel.y += 124 + 20;
    EXPECT_EQ(CursorOver(overBevel), arrow);
    form->Bevel1->SetCursor(crHandPoint);
    EXPECT_EQ(CursorOver(overBevel), hand);
    EXPECT_EQ(CursorOver(overLabel), hand);
    form->Hide();
}

TEST(WindowInput, LeftDoubleClickOnTheLabelOnly) {
    RequireDisplay();
    TFormRecord record;
    TestFormHolder form(record);
    HWND label = form->Label1->Handle();
    int clicks = 0;
    form->Label1->OnClick = [&clicks](TObject*) { ++clicks; };
    const LPARAM at = MAKELPARAM(5, 5);
    PostMessageW(label, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(label, WM_LBUTTONUP, 0, at);
    Application->ProcessMessages();
    EXPECT_EQ(record.dblClicks, 1);
    EXPECT_EQ(clicks, 0) << "the release after a double-click is no click";
    for (UINT msg : {WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK}) {
        PostMessageW(label, msg, 0, at);
        Application->ProcessMessages();
    }
    EXPECT_EQ(record.dblClicks, 1);

    // A press and release inside is a click; a release outside is not.
    SendMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(label, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(clicks, 1);
    SendMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(500, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST(WindowInput, RealDoubleClickThroughTheSystem) {
    RequireDisplay();
    TFormRecord record;
    TestFormHolder form(record, "  Position = poDesigned\n  Left = 120\n  Top = 140\n");
    form->Show();
    SetForegroundWindow(form->Handle());
    PumpFor(100);
    const POINT p = CentreOf(form->Label1->Handle());
    SetCursorPos(p.x, p.y);
    PumpFor(50);
    INPUT in[4] = {};
    const DWORD flags[4] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN,
                            MOUSEEVENTF_LEFTUP};
    for (int k = 0; k < 4; ++k) {
        in[k].type = INPUT_MOUSE;
        in[k].mi.dwFlags = flags[k];
    }
    ASSERT_EQ(SendInput(4, in, sizeof(INPUT)), 4u);
    PumpFor(300);
    EXPECT_EQ(record.dblClicks, 1);
    form->Hide();
}

TEST(WindowInput, TimerTicksOnlyFromTheLoop) {
    RequireDisplay();
    TFormRecord record;
    {
        // Periods long enough that a busy machine does not let a second one fall
        // due while the first tick is handled.
        TestFormHolder form(record, "", "    Interval = 100\n");
        EXPECT_TRUE(form->Timer1->Running()) << "started while the form was loaded";
        EXPECT_EQ(form->Timer1->Interval(), 100u);
        EXPECT_EQ(record.ticksSeenByCreate, 0);
        Sleep(320);  // three fall due, the next one is well ahead
        EXPECT_EQ(record.ticks, 0) << "no tick without the message loop";
        Application->ProcessMessages();
        EXPECT_EQ(record.ticks, 1) << "ticks that fell due meanwhile come as one";
        const DWORD start = GetTickCount();
        while (record.ticks < 3 && GetTickCount() - start < 5000) PumpFor(20);
        EXPECT_GE(record.ticks, 3);

        form->Timer1->SetEnabled(false);
        EXPECT_FALSE(form->Timer1->Running());
        const int ticks = record.ticks;
        Sleep(250);
        Application->ProcessMessages();
        EXPECT_EQ(record.ticks, ticks);
        form->Timer1->SetEnabled(true);
        EXPECT_TRUE(form->Timer1->Running());
    }
    // Freed with its form: nothing more arrives.
    const int ticks = record.ticks;
    Sleep(250);
    Application->ProcessMessages();
    EXPECT_EQ(record.ticks, ticks);
}

TEST(WindowInput, TimerRunsOnlyWithHandlerIntervalAndEnabled) {
    RequireDisplay();
    TTimer timer(nullptr);
    EXPECT_EQ(timer.Interval(), 1000u);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(timer.Running()) << "no handler yet";
    timer.SetOnTimer([](TObject*) {});
    EXPECT_TRUE(timer.Running());
    timer.SetInterval(0);
    EXPECT_FALSE(timer.Running());
    timer.SetInterval(500);
    EXPECT_TRUE(timer.Running());
    timer.SetOnTimer(nullptr);
    EXPECT_FALSE(timer.Running());
}

}  // namespace
