// The icon's mouse messages as the shell sends them to the component's window.
#include <memory>
#include <vector>

#include "notify_recorder.h"
#include "restore.h"
#include "vcl/forms.h"

namespace {

// Sends tray callback messages straight to the component's window and counts the events that come
// out. SetUp installs the recording shell first, then binds both handlers and shows the icon, so
// each test begins with one NIM_ADD in calls. Send uses SendMessageW, so the handlers have
// finished when it returns and the counters can be read without pumping. The last test follows an
// exception from a handler to a recorded message box.
class TrayMouseTest : public NotifyRecorder {
protected:
    void SetUp() override {
        NotifyRecorder::SetUp();
        tray->OnDblClick = [this](TObject* sender) {
            EXPECT_EQ(sender, tray.get());
            ++dblClicks;
        };
        tray->OnClick = [this](TObject*) { ++clicks; };
        tray->SetVisible(true);
    }
    void Send(const std::vector<UINT>& mouse) {
        for (UINT m : mouse)
            SendMessageW(tray->Handle(), TTrayIcon::CallbackMessage, TTrayIcon::IconId, m);
    }

    std::unique_ptr<TTrayIcon> tray = std::make_unique<TTrayIcon>(nullptr);
    int dblClicks = 0;
    int clicks = 0;
};

TEST_F(TrayMouseTest, DoubleClicksOfEachButtonFireOnDblClickOnly) {
    // A click needs a left press followed by its release. In the left double-click row the first
    // down and up give one click, WM_LBUTTONDBLCLK gives one double-click, and the last up gives
    // nothing because no new WM_LBUTTONDOWN came before it. Hence 1 and 1.
    struct Case {
        const char* what;
        std::vector<UINT> mouse;
        int dblClicks;
        int clicks;
    } cases[] = {
        {"left double-click", {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}, 1, 1},
        {"right double-click",
         {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_RBUTTONUP},
         1,
         0},
        {"middle double-click",
         {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_MBUTTONUP},
         1,
         0},
        {"left click", {WM_LBUTTONDOWN, WM_LBUTTONUP}, 0, 1},
        {"left release alone", {WM_LBUTTONUP}, 0, 0},
        {"right click", {WM_RBUTTONDOWN, WM_RBUTTONUP}, 0, 0},
        {"middle click", {WM_MBUTTONDOWN, WM_MBUTTONUP}, 0, 0},
        {"pointer moving", {WM_MOUSEMOVE}, 0, 0},
    };
    for (const Case& c : cases) {
        dblClicks = clicks = 0;
        Send(c.mouse);
        EXPECT_EQ(dblClicks, c.dblClicks) << c.what;
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
    EXPECT_EQ(calls.size(), 1u) << "clicks do not touch the icon";
}

TEST_F(TrayMouseTest, NoHandlersBoundIsHarmless) {
    tray->OnDblClick = nullptr;
    tray->OnClick = nullptr;
    Send({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONUP});
    EXPECT_EQ(calls.size(), 1u);
}

// The program's failure path: the handler hides the icon, the shell refuses, the
// error leaves the handler and the application shows it; the window procedure returns.
TEST_F(TrayMouseTest, EscapedErrorGoesToTheApplicationsErrorBox) {
    struct Box {
        std::wstring text, caption;
        UINT flags;
    };
    std::vector<Box> boxes;
    const zbtest::ScopedSeam boxSeam(
        Application, &TApplication::SetMessageBoxFunction,
        [&](HWND, const std::wstring& text, const std::wstring& caption, UINT flags) {
            boxes.push_back({text, caption, flags});
            return IDOK;
        });
    bool afterHide = false;
    // The flag after the call is reached only if SetVisible returns normally, so it staying false
    // shows that the exception cut the handler short.
    tray->OnDblClick = [&](TObject*) {
        tray->SetVisible(false);
        afterHide = true;
    };
    answer = [](DWORD m) -> BOOL { return m != NIM_DELETE; };

    Send({WM_LBUTTONDBLCLK});

    EXPECT_FALSE(afterHide);
    EXPECT_FALSE(tray->Visible());
    ASSERT_EQ(boxes.size(), 1u);
    // The exception's own text has no final period; the application adds it for the box.
    EXPECT_EQ(boxes[0].text, L"Cannot remove shell notification icon.");
    EXPECT_EQ(boxes[0].caption, Application->Title());
    EXPECT_TRUE(boxes[0].flags & MB_ICONERROR);
}

}  // namespace
