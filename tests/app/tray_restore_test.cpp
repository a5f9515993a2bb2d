// The way back from the notification area, with the real form as the main form and
// the shell's notify call standing in, so that activations can come at any moment.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "unit_zembrot.h"

namespace {

BOOL CALLBACK SendActivateApp(HWND w, LPARAM) {
    SendMessageW(w, WM_ACTIVATEAPP, TRUE, 0);
    return TRUE;
}

// What the system sends to every top-level window of the thread that becomes active.
void ActivateThisApplication() { EnumThreadWindows(GetCurrentThreadId(), SendActivateApp, 0); }

struct TrayRestore : ::testing::Test {
    void SetUp() override {
        Application->MainFormOnTaskBar = true;
        TTrayIcon::SetNotifyFunction([this](DWORD message, NOTIFYICONDATAW*) -> BOOL {
            shell.push_back(message);
            // Activating from inside the notify call makes the message arrive while the restore is
            // still under way.
            if (message == NIM_DELETE && activateOnRemoval) ActivateThisApplication();
            return TRUE;
        });
        Application->CreateForm(form);
        ASSERT_NE(form, nullptr);
        // With the timer off, no tick can run while the tests pump messages.
        form->Timer1->SetEnabled(false);
        window = form->Handle();
        restores.OnRestore = [this](TObject*) { ++restoreEvents; };
    }
    void TearDown() override {
        delete form;
        TTrayIcon::SetNotifyFunction({});
        Application->MainFormOnTaskBar = false;
    }
    void DoubleClickIcon() {
        // Sent straight to the icon's window in the form the shell uses: icon id in wParam, mouse
        // message in lParam. The pump afterwards handles whatever was posted.
        SendMessageW(form->TrayIcon1->Handle(), TTrayIcon::CallbackMessage, TTrayIcon::IconId,
                     WM_LBUTTONDBLCLK);
        Application->ProcessMessages();
    }
    void ExpectShownInFront(const RECT& before) {
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_FALSE(IsIconic(window));
        EXPECT_FALSE(Application->Minimized());
        EXPECT_FALSE(form->TrayIcon1->Visible());
        EXPECT_EQ(GetForegroundWindow(), window);
        RECT now;
        GetWindowRect(window, &now);
        EXPECT_TRUE(EqualRect(&before, &now)) << "not back at its former place";
    }

    TForm1* form = nullptr;
    HWND window = nullptr;
    std::vector<DWORD> shell;
    bool activateOnRemoval = false;
    TApplicationEvents restores{nullptr};
    int restoreEvents = 0;
};

TEST_F(TrayRestore, ActivationWhileMinimisedLeavesTheRestoreToTheDoubleClick) {
    enum When { Never, WhileHidden, WhileTheIconGoes };
    for (When when : {Never, WhileHidden, WhileTheIconGoes}) {
        SCOPED_TRACE(when);
        form->Show();
        Application->ProcessMessages();
        RECT before;
        GetWindowRect(window, &before);
        SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        ASSERT_FALSE(IsWindowVisible(window));
        ASSERT_TRUE(form->TrayIcon1->Visible());
        if (when == WhileHidden) ActivateThisApplication();
        // Set only after the minimise, and cleared at the end of the round so that the next one
        // starts without it.
        activateOnRemoval = when == WhileTheIconGoes;
        EXPECT_TRUE(Application->Minimized()) << "the window is still minimised";
        // Forgets what showing and minimising recorded, so exactly one removal and one restore
        // event must come from the double-click.
        shell.clear();
        restoreEvents = 0;
        DoubleClickIcon();
        EXPECT_EQ(shell, std::vector<DWORD>{NIM_DELETE});
        EXPECT_EQ(restoreEvents, 1);
        ExpectShownInFront(before);
        activateOnRemoval = false;
    }
}

TEST_F(TrayRestore, StartedMinimisedThenRestoredFromTheTaskbar) {
    // As the loop starts with SW_SHOWMINNOACTIVE: the icon and the minimised window.
    form->SetWindowState(wsMinimized);
    Application->Minimize();
    form->Show();
    Application->ProcessMessages();
    ASSERT_TRUE(IsWindowVisible(window));
    ASSERT_TRUE(IsIconic(window));
    ASSERT_EQ(shell, std::vector<DWORD>{NIM_ADD});

    SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);  // its taskbar button
    EXPECT_FALSE(Application->Minimized());
    EXPECT_FALSE(IsIconic(window));
    EXPECT_EQ(restoreEvents, 1);
    EXPECT_TRUE(form->TrayIcon1->Visible()) << "the icon stays";
    // Taken after the taskbar restore, since the iconic window's rectangle would not be the place
    // to return to.
    RECT before;
    GetWindowRect(window, &before);
    ActivateThisApplication();

    // The application is no longer minimised here, so the double-click only removes the icon and
    // brings the window forward; the event count stays at 1.
    DoubleClickIcon();
    EXPECT_EQ(shell, (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));
    EXPECT_EQ(restoreEvents, 1) << "no second restore";
    ExpectShownInFront(before);
}

}  // namespace
