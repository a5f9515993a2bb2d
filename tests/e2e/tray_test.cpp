// Minimising hides the window into the notification area; a double-click on the
// icon brings it back. Wine shows the icons in its own stand-alone tray window.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "fake_browser.h"
#include "input.h"
#include "process.h"
#include "ui.h"
#include "wine_tray.h"
#include "zembrot_app.h"

using namespace zbtest;

namespace {

// The icons shown, once they have settled.
std::vector<WineTrayIcon> IconsWhen(size_t count) {
    // Polls for up to 6 seconds and returns the last list read, even when the count was never
    // reached, so callers must check the size themselves.
    std::vector<WineTrayIcon> icons;
    WaitUntil([&] { return (icons = WineTrayIcons()).size() == count; }, 6000);
    return icons;
}

// Where the minimise box of a window's caption bar is, found by hit-testing.
bool MinimiseBox(HWND w, POINT& at) {
    RECT r;
    GetWindowRect(w, &r);
    // Scans from the top right corner, each row from right to left. The first hit is therefore at
    // the right edge of the box, and 3 pixels further left is a point inside it. Without a hit, at
    // is left unchanged.
    for (int y = r.top + 2; y < r.top + 30; y += 2)
        for (int x = r.right - 2; x > r.right - 120; --x) {
            // The hit test takes screen coordinates, which is what GetWindowRect gave.
            const LRESULT hit = SendMessageW(w, WM_NCHITTEST, 0, MAKELPARAM(x, y));
            if (hit == HTMINBUTTON) {
                at = {x - 3, y};
                return true;
            }
        }
    return false;
}

// Clicks through the X server until cond holds. A loaded machine may space two clicks
// too far apart for a double-click, and such clicks change nothing: they come again.
template <class Cond>
bool XClickUntil(POINT at, int count, Cond cond) {
    // Up to three rounds, each waiting 2 seconds for cond. False means that cond never held or
    // that the click tool did not start; the latter is also recorded as a failure here, since the
    // ASSERT macros cannot be used in a function that returns a value.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!XClickAt(at.x, at.y, count)) {
            ADD_FAILURE() << "cannot start /usr/bin/xdotool";
            return false;
        }
        if (WaitUntil(cond, 2000)) return true;
    }
    return false;
}

// The tests count icons in one shared tray, so a leftover icon would upset each count. A failed
// assertion in SetUp keeps the test body from running.
struct Tray : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(IconsWhen(0).empty()) << "an icon of another test is left";
    }
};

TEST_F(Tray, MinimiseBoxHidesIntoOneIcon) {
    ZembrotApp app;
    POINT box;
    ASSERT_TRUE(MinimiseBox(app.Window(), box));
    ClickAt(box.x, box.y);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(app.Window()); }, 5000));
    const auto icons = IconsWhen(1);
    ASSERT_EQ(icons.size(), 1u);
    // With nothing counted yet the tooltip is the bare clock text; once counting runs, the test
    // further down expects a "Zembrot: " prefix.
    EXPECT_EQ(icons[0].tip, L"00:00:00");
    EXPECT_EQ(FindTopLevel(app.Id(), L"Zembrot"), nullptr)
        << "no visible window, no taskbar button";
    // The window is still hidden here, so this also checks that it can be closed in that state.
    EXPECT_TRUE(app.Close());
    EXPECT_TRUE(IconsWhen(0).empty()) << "ending with the icon shown leaves none";
}

TEST_F(Tray, EachButtonsDoubleClickBringsTheWindowBack) {
    ZembrotApp app;
    RECT before;
    GetWindowRect(app.Window(), &before);
    // The three buttons take turns on the same running program, so each round also checks that the
    // one before left it fit to minimise again.
    for (UINT dbl : {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK}) {
        SCOPED_TRACE(dbl);
        PostMessageW(app.Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);  // as the system menu does
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(app.Window()); }, 5000));
        auto icons = IconsWhen(1);
        ASSERT_EQ(icons.size(), 1u);
        // The message is posted straight to the icon's window, so the double-click time plays no
        // part here.
        PostToWineTrayIcon(icons[0].window, dbl);
        // Both conditions are needed, because a minimised window still counts as visible to
        // IsWindowVisible.
        ASSERT_TRUE(WaitUntil(
            [&] { return IsWindowVisible(app.Window()) && !IsIconic(app.Window()); }, 8000));
        EXPECT_TRUE(IconsWhen(0).empty());
        // Wine reports the restored rectangle a moment after the state.
        RECT after;
        WaitUntil([&] { return GetWindowRect(app.Window(), &after) && EqualRect(&before, &after); },
                  3000);
        EXPECT_TRUE(EqualRect(&before, &after))
            << "back at its former place: " << before.left << "," << before.top << " "
            << before.right << "," << before.bottom << " now " << after.left << "," << after.top
            << " " << after.right << "," << after.bottom;
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == app.Window(); }, 3000));
    }
    EXPECT_TRUE(app.Close());
}

TEST_F(Tray, RealDoubleClicksBringTheWindowBackEveryTime) {
    ZembrotApp app;
    const HWND w = app.Window();
    RECT before;
    GetWindowRect(w, &before);
    // Two points of the minimise box, further apart than a double-click may be: one
    // cycle is quicker than the double-click time, and two clicks on the same spot
    // would make a double-click on the caption bar.
    POINT box[2];
    ASSERT_TRUE(MinimiseBox(w, box[0]));
    box[1] = {box[0].x - GetSystemMetrics(SM_CXDOUBLECLK), box[0].y + 2};
    // Makes sure that the shifted second point is still on the minimise box.
    ASSERT_EQ(SendMessageW(w, WM_NCHITTEST, 0, MAKELPARAM(box[1].x, box[1].y)), HTMINBUTTON);
    // Describes the window for failure messages; it is called only when an assertion fails, so it
    // shows the state at that moment.
    const auto state = [&] {
        RECT r;
        GetWindowRect(w, &r);
        return "visible " + std::to_string(IsWindowVisible(w)) + ", minimised " +
               std::to_string(IsIconic(w)) + ", in front " +
               std::to_string(GetForegroundWindow() == w) + ", at " + std::to_string(r.left) + "," +
               std::to_string(r.top) + " size " + std::to_string(r.right - r.left) + "x" +
               std::to_string(r.bottom - r.top) + ", icons " +
               std::to_string(WineTrayIcons().size());
    };
    for (int cycle = 0; cycle < 20; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle + 1));
        // Even cycles click the first point and odd ones the second, so two clicks in a row on the
        // caption never share a spot.
        ASSERT_TRUE(XClickUntil(box[cycle % 2], 1, [&] { return !IsWindowVisible(w); })) << state();
        const auto icons = IconsWhen(1);
        ASSERT_EQ(icons.size(), 1u);
        // Read anew in each cycle, as the icon was removed and added again and may sit elsewhere.
        const RECT& icon = icons[0].screenRect;
        const POINT at{(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2};
        ASSERT_TRUE(XClickUntil(at, 2, [&] { return IsWindowVisible(w); })) << state();
        // All the conditions are tested in one pass, so they must hold together and not merely one
        // after another.
        ASSERT_TRUE(WaitUntil(
            [&] {
                RECT r;
                return !IsIconic(w) && GetWindowRect(w, &r) && EqualRect(&r, &before) &&
                       GetForegroundWindow() == w && WineTrayIcons().empty();
            },
            5000))
            << "not restored at its place, in front, with no icon: " << state();
    }
    EXPECT_TRUE(app.Close());
}

TEST_F(Tray, CountingGoesOnWhileHiddenAndTheTooltipFollows) {
    ZembrotApp app;
    PostMessageW(app.Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_EQ(IconsWhen(1).size(), 1u);
    FakeBrowserOptions o;
    o.reply = "\"http://www.youtube.com/\",\"YouTube\",\"\"";
    o.foreground = true;
    FakeBrowser browser(o);
    ASSERT_TRUE(browser.Started());
    std::wstring first;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const auto icons = WineTrayIcons();
            // rfind with position 0 only matches at the start, so this asks whether the tooltip
            // begins with the prefix. The first such tooltip is kept for comparison.
            if (icons.size() == 1 && icons[0].tip.rfind(L"Zembrot: ", 0) == 0) first = icons[0].tip;
            return !first.empty();
        },
        8000));
    // A tooltip that differs from the first one, still with the prefix, shows that the text is
    // being updated and was not set just once.
    EXPECT_TRUE(WaitUntil(
        [&] {
            const auto icons = WineTrayIcons();
            return icons.size() == 1 && icons[0].tip.rfind(L"Zembrot: ", 0) == 0 &&
                   icons[0].tip != first;
        },
        5000))
        << "the tooltip stayed at " << std::string(first.begin(), first.end());
    // The clock in the hidden window has to move on as well, not only the tooltip.
    EXPECT_NE(WindowText(app.Led()), L"00:00:00");
    EXPECT_TRUE(app.Close());
}

TEST_F(Tray, StartedMinimisedShowsIconAndTaskbarButton) {
    ZembrotApp app(SW_SHOWMINNOACTIVE);
    const auto icons = IconsWhen(1);
    EXPECT_EQ(icons.size(), 1u);
    // Unlike after a click on the minimise box, the window is iconic but not hidden, and with
    // WS_EX_APPWINDOW it has its taskbar button.
    EXPECT_TRUE(IsWindowVisible(app.Window()));
    EXPECT_TRUE(IsIconic(app.Window()));
    EXPECT_TRUE(GetWindowLongW(app.Window(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_TRUE(app.Close());
}

TEST_F(Tray, RefusedRemovalShowsTheErrorAndKeepsTheWindowOnTheTaskbar) {
    ZembrotApp app;
    PostMessageW(app.Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_EQ(IconsWhen(1).size(), 1u);
    const HWND tray = app.TrayWindow();
    ASSERT_NE(tray, nullptr);
    // Take the icon away behind the program's back: its own removal is then refused.
    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof nid;
    nid.hWnd = tray;
    nid.uID = 1;
    // An icon is identified by its window and id together, so the test can delete it from outside
    // the program.
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &nid));
    // Stands in for the shell's callback: wParam carries the icon's id and lParam the mouse
    // message.
    PostMessageW(tray, WM_USER + 1, 1, WM_LBUTTONDBLCLK);
    HWND box = nullptr;
    ASSERT_TRUE(
        WaitUntil([&] { return (box = FindTopLevel(app.Id(), L"zembrot")) != nullptr; }, 8000))
        << "no error box captioned with the program's title";
    EXPECT_NE(FindChildByText(box, L"Cannot remove shell notification icon."), nullptr);
    EXPECT_TRUE(IsWindowVisible(app.Window()));
    EXPECT_TRUE(IsIconic(app.Window()));
    // Has the same effect as pressing OK. The box must be gone before the main window is asked to
    // close.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
    EXPECT_TRUE(app.Close()) << "the loop went on";
}

}  // namespace
