// TTrayIcon with the real shell call, read back from Wine's notification area.
#include <gtest/gtest.h>

#include <memory>

#include "pump.h"
#include "vcl/forms.h"
#include "vcl/trayicon.h"
#include "wine_tray.h"

namespace {

// Waits (up to 3 s) until the tray shows that many icons.
std::vector<WineTrayIcon> IconsOnceThereAre(size_t count) {
    // Pumps between readings so that windows can handle their messages while the test waits. On a
    // timeout the last reading is returned without a failure, so callers must check the size
    // themselves.
    std::vector<WineTrayIcon> icons;
    for (int i = 0; i < 300; ++i) {
        icons = WineTrayIcons();
        if (icons.size() == count) break;
        zbtest::PumpFor(10);
    }
    return icons;
}

TEST(TrayIconShell, IconAppearsWithItsTooltipAnswersAndLeaves) {
    // An empty function selects the real shell call; with a recorder in place nothing would reach
    // Wine's tray.
    TTrayIcon::SetNotifyFunction({});
    ASSERT_TRUE(WineTrayIcons().empty()) << "an icon of another test is still shown";
    auto tray = std::make_unique<TTrayIcon>(nullptr);
    // Gives the icon a picture of its own when the application has none to fall back on.
    if (!Application->Icon()) tray->SetIcon(LoadIconW(nullptr, IDI_APPLICATION));
    int dblClicks = 0;
    tray->OnDblClick = [&](TObject*) { ++dblClicks; };
    tray->SetHint(L"Zembrot: 00:00:05");

    tray->SetVisible(true);
    ASSERT_NE(WineTrayWindow(), nullptr)
        << "Wine's notification area (__winex11_standalone_tray) did not appear: "
           "the tests need an X display (run them under xvfb-run)";
    std::vector<WineTrayIcon> icons = IconsOnceThereAre(1);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].tip, L"Zembrot: 00:00:05");
    EXPECT_TRUE(IsWindowVisible(WineTrayWindow()));

    tray->SetHint(L"Zembrot: 00:00:06");
    icons = WineTrayIcons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].tip, L"Zembrot: 00:00:06");

    // A double-click on the icon reaches the component through the shell.
    PostToWineTrayIcon(icons[0].window, WM_LBUTTONDBLCLK);
    // The message is posted and then relayed, so it arrives only while messages are pumped; the
    // loop stops at the first double-click.
    for (int i = 0; i < 200 && dblClicks == 0; ++i) zbtest::PumpFor(10);
    EXPECT_EQ(dblClicks, 1);

    EXPECT_NO_THROW(tray->SetVisible(false)) << "the shell refused the removal";
    EXPECT_TRUE(IconsOnceThereAre(0).empty());

    tray->SetVisible(true);
    EXPECT_EQ(IconsOnceThereAre(1).size(), 1u) << "shown again, once";
    // Destroyed while still shown, so the removal has to come from the destructor.
    tray.reset();
    EXPECT_TRUE(IconsOnceThereAre(0).empty()) << "an icon outlived its component";
}

}  // namespace
