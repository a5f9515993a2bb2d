// TTrayIcon against a recorded shell: what it asks of the notification area and when.
#include <memory>

#include "notify_recorder.h"
#include "pump.h"
#include "vcl/forms.h"

namespace {

// Compares each change to a tray icon with the exact shell calls it causes: NIM_ADD on showing,
// NIM_MODIFY for a new hint or icon while shown, NIM_DELETE on hiding. The fixture makes one
// hidden icon per test, answer lets a test play a refusing shell, and onCall looks at the
// component in the middle of a call. Recorded calls pile up, so tests clear them before counting a
// new phase. Taskbar and logoff cases use real window messages, and the animation case waits for a
// real timer.
const std::wstring kRefusal = L"Cannot remove shell notification icon";

class TrayIconTest : public NotifyRecorder {
protected:
    std::unique_ptr<TTrayIcon> tray = std::make_unique<TTrayIcon>(nullptr);
};

TEST_F(TrayIconTest, ShowingAddsOneIconWithHintIconAndCallbackWindow) {
    ASSERT_NE(tray->Handle(), nullptr);
    EXPECT_FALSE(IsWindowVisible(tray->Handle()));
    EXPECT_EQ(GetAncestor(tray->Handle(), GA_PARENT), GetDesktopWindow())
        << "a message-only window would miss the TaskbarCreated broadcast";
    tray->SetHint(L"00:00:00");
    EXPECT_TRUE(calls.empty()) << "a hidden icon tells the shell nothing";

    tray->SetVisible(true);
    ASSERT_EQ(calls.size(), 1u);
    const NotifyCall& add = calls[0];
    EXPECT_EQ(add.message, DWORD(NIM_ADD));
    EXPECT_EQ(add.wnd, tray->Handle());
    EXPECT_EQ(add.id, TTrayIcon::IconId);
    EXPECT_EQ(add.flags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP));
    EXPECT_EQ(add.callbackMessage, TTrayIcon::CallbackMessage);
    // No icon was set on the component, so it falls back to the application's.
    EXPECT_EQ(add.icon, Application->Icon());
    EXPECT_EQ(add.tip, L"00:00:00");

    tray->SetVisible(true);
    EXPECT_EQ(calls.size(), 1u) << "showing a shown icon changes nothing";

    tray->SetVisible(false);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].message, DWORD(NIM_DELETE));
    EXPECT_EQ(calls[1].wnd, tray->Handle());
    EXPECT_EQ(calls[1].id, TTrayIcon::IconId);
    tray->SetVisible(false);
    EXPECT_EQ(calls.size(), 2u) << "hiding a hidden icon changes nothing";
}

TEST_F(TrayIconTest, TakesTheNewValueBeforeAskingTheShell) {
    std::vector<bool> seen;
    // Runs inside the notify call, so it sees the value Visible has while the shell is still being
    // asked.
    onCall = [&](DWORD) { seen.push_back(tray->Visible()); };
    tray->SetVisible(true);
    tray->SetVisible(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(TrayIconTest, RefusedRemovalRaisesAndLeavesVisibleFalse) {
    tray->SetVisible(true);
    // Refuses the removal alone, so that the NIM_ADD at the end of the test can succeed.
    answer = [](DWORD m) -> BOOL { return m != NIM_DELETE; };
    try {
        tray->SetVisible(false);
        ADD_FAILURE() << "no exception";
    } catch (const EOutOfResources& e) {
        EXPECT_EQ(e.Message(), kRefusal);
    }
    EXPECT_FALSE(tray->Visible());
    calls.clear();
    // Visible is already false, so this counts as no change and the failed removal is not tried
    // again.
    tray->SetVisible(false);
    EXPECT_TRUE(calls.empty());
    tray->SetVisible(true);
    EXPECT_EQ(Count(NIM_ADD), 1) << "the icon can be shown again";
}

TEST_F(TrayIconTest, RefusedAddIsNotExaminedAndReturnsWithTheNextTaskbar) {
    answer = [](DWORD) -> BOOL { return FALSE; };
    // The result of NIM_ADD is ignored and Visible stays true, which is what entitles the icon to
    // another try when a taskbar appears.
    EXPECT_NO_THROW(tray->SetVisible(true));
    EXPECT_TRUE(tray->Visible());
    answer = nullptr;
    // A real broadcast: only a top-level window receives it.
    const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    PostMessageW(HWND_BROADCAST, taskbarCreated, 0, 0);
    // The broadcast is posted, so it needs pumping to arrive. The two adds are the refused one and
    // the one made for the new taskbar.
    zbtest::PumpFor(200);
    ASSERT_EQ(Count(NIM_ADD), 2);
    EXPECT_EQ(calls.back().wnd, tray->Handle());

    tray->SetVisible(false);
    calls.clear();
    SendMessageW(tray->Handle(), taskbarCreated, 0, 0);
    EXPECT_TRUE(calls.empty()) << "a hidden icon is not added for a new taskbar";
}

TEST_F(TrayIconTest, HintGoesToTheShellOnlyWhileShown) {
    tray->SetHint(L"00:00:00");
    tray->SetVisible(true);
    tray->SetHint(L"Zembrot: 00:00:01");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].message, DWORD(NIM_MODIFY));
    EXPECT_EQ(calls[1].tip, L"Zembrot: 00:00:01");
    // A hint change sends the icon and the full flags again, not the tip alone.
    EXPECT_EQ(calls[1].icon, calls[0].icon);
    EXPECT_EQ(calls[1].flags, calls[0].flags);
    tray->SetHint(L"");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].tip, L"") << "the empty hint shows no tooltip";

    tray->SetVisible(false);
    calls.clear();
    tray->SetHint(L"Zembrot: 00:00:02");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tray->Hint(), L"Zembrot: 00:00:02");
    tray->SetVisible(true);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].tip, L"Zembrot: 00:00:02") << "the icon shows the latest hint";
}

TEST_F(TrayIconTest, LongHintIsCutToTheTooltipField) {
    // The field's size includes the terminating null, so at most field - 1 units fit. With a field
    // of 128, 127 units stay whole and 178 are cut to 127. In the last row 126 units come before
    // the pair, only its first half would fit, and the tip therefore ends at 126.
    const size_t field = sizeof(NOTIFYICONDATAW::szTip) / sizeof(wchar_t);
    struct Case {
        std::wstring hint;
        std::wstring tip;
    } cases[] = {
        {std::wstring(field - 1, L'a'), std::wstring(field - 1, L'a')},
        {std::wstring(field + 50, L'b'), std::wstring(field - 1, L'b')},
        // A surrogate pair across the cut is dropped whole.
        {std::wstring(field - 2, L'c') + L"\xD83D\xDE00" + L"d", std::wstring(field - 2, L'c')},
    };
    tray->SetVisible(true);
    for (const Case& c : cases) {
        calls.clear();
        tray->SetHint(c.hint);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].tip, c.tip);
        EXPECT_EQ(tray->Hint(), c.hint) << "the hint itself stays whole";
    }
}

TEST_F(TrayIconTest, OwnIconReplacesTheApplicationsIcon) {
    // A null instance loads a shared system icon, which must not be destroyed by its user.
    HICON own = LoadIconW(nullptr, IDI_WARNING);
    tray->SetVisible(true);
    tray->SetIcon(own);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].message, DWORD(NIM_MODIFY));
    EXPECT_EQ(calls[1].icon, own);
    tray->SetIcon(nullptr);
    EXPECT_EQ(calls.back().icon, Application->Icon());
}

TEST_F(TrayIconTest, DestroyingRemovesAShownIconOnly) {
    tray->SetVisible(true);
    // Kept here because the component is gone by the time the window is checked.
    HWND wnd = tray->Handle();
    answer = [](DWORD) -> BOOL { return FALSE; };  // a refusal is not raised from here
    EXPECT_NO_THROW(tray.reset());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].message, DWORD(NIM_DELETE));
    EXPECT_EQ(calls[1].wnd, wnd);
    EXPECT_FALSE(IsWindow(wnd));

    answer = nullptr;
    calls.clear();
    auto hidden = std::make_unique<TTrayIcon>(nullptr);
    hidden->SetVisible(true);
    hidden->SetVisible(false);
    // Drops the add and the delete made so far, leaving only what the destructor asks for.
    calls.clear();
    hidden.reset();
    EXPECT_TRUE(calls.empty());
}

TEST_F(TrayIconTest, LogoffRemovesTheIcon) {
    tray->SetVisible(true);
    // WM_QUERYENDSESSION only asks; the wParam of WM_ENDSESSION tells whether the session really
    // ends. The icon must go on TRUE and stay on FALSE.
    SendMessageW(tray->Handle(), WM_QUERYENDSESSION, 0, 0);
    SendMessageW(tray->Handle(), WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(Count(NIM_DELETE), 0) << "a cancelled logoff keeps the icon";
    SendMessageW(tray->Handle(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(Count(NIM_DELETE), 1);
    EXPECT_FALSE(tray->Visible());
    // The logoff already set Visible to false, so the destructor has nothing left to remove and
    // the count stays at 1.
    tray.reset();
    EXPECT_EQ(Count(NIM_DELETE), 1);
}

TEST_F(TrayIconTest, AnimationHandsTheSameIconAgainWhileShown) {
    tray->SetHint(L"00:00:00");
    tray->SetAnimate(true);
    ASSERT_EQ(tray->AnimateInterval(), 1000u);
    // Longer than one interval of 1000 ms, so a step would have had time to show up.
    zbtest::PumpFor(1200);
    EXPECT_TRUE(calls.empty()) << "no steps while hidden";

    tray->SetVisible(true);
    zbtest::PumpFor(2500);
    // There is time for two steps, but one is enough, which leaves room for a slow machine.
    ASSERT_GE(Count(NIM_MODIFY), 1) << "no animation step in 2.5 s";
    for (const NotifyCall& c : calls) {
        EXPECT_EQ(c.icon, calls[0].icon);
        EXPECT_EQ(c.tip, L"00:00:00");
        EXPECT_EQ(c.wnd, tray->Handle());
    }

    tray->SetVisible(false);
    calls.clear();
    zbtest::PumpFor(1500);
    EXPECT_TRUE(calls.empty()) << "the animation stops with the icon";
}

}  // namespace
