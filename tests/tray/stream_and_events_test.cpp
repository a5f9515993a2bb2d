// The two components as the form stream sets them up, and the application's events.
#include <memory>
#include <string>

#include "notify_recorder.h"
#include "vcl/appevnts.h"
#include "vcl/forms.h"

namespace {

// Builds form-stream text, reads it into a root component and checks what the tray icon and
// application-events components make of it. Form wraps property lines into a root that holds one
// of each component, Read parses the text, and Published links the names in it to the root's
// fields and handlers. The stream tests watch shell calls through the recorder. The last test
// drives the shared Application instead, pairing its minimises with restores so that it ends
// unminimised.
class TTestRoot : public TComponent {
public:
    static constexpr const char* StaticClassName = "TTestRoot";
    using TComponent::TComponent;

    TTrayIcon* TrayIcon1 = nullptr;
    TApplicationEvents* ApplicationEvents1 = nullptr;
    int dblClicks = 0, minimized = 0, restored = 0;
    void TrayIcon1DblClick(TObject*) { ++dblClicks; }
    void ApplicationEvents1Minimize(TObject*) { ++minimized; }
    void ApplicationEvents1Restore(TObject*) { ++restored; }

    // An object called TrayIcon1 in the text lands in the pointer registered under that name, and
    // an event value is looked up among the methods. A handler name absent from this table makes
    // the read throw.
    static const TPublishedTable& Published() {
        static const TPublishedTable table =
            TPublishedTable()
                .Field("TrayIcon1", &TTestRoot::TrayIcon1)
                .Field("ApplicationEvents1", &TTestRoot::ApplicationEvents1)
                .Method("TrayIcon1DblClick", &TTestRoot::TrayIcon1DblClick)
                .Method("ApplicationEvents1Minimize", &TTestRoot::ApplicationEvents1Minimize)
                .Method("ApplicationEvents1Restore", &TTestRoot::ApplicationEvents1Restore);
        return table;
    }
    void Read(const std::string& text) { TReader(this, Published()).ReadRoot(ParseFormText(text)); }
};

// Both arguments are pasted in as they stand, so they must be whole lines ending in a newline, or
// the Left line would run on from the last property. An empty string adds nothing.
std::string Form(const std::string& trayProps, const std::string& eventProps) {
    return "object Root1: TTestRoot\n"
           "  object TrayIcon1: TTrayIcon\n" +
           trayProps +
           "    Left = 56\n    Top = 8\n  end\n"
           "  object ApplicationEvents1: TApplicationEvents\n" +
           eventProps + "    Left = 88\n    Top = 8\n  end\nend\n";
}

class StreamTest : public NotifyRecorder {};

TEST_F(StreamTest, ProgramsSettingsLeaveTheIconHidden) {
    TTestRoot root(nullptr);
    root.Read(Form("    Animate = True\n    OnDblClick = TrayIcon1DblClick\n",
                   "    OnMinimize = ApplicationEvents1Minimize\n"));
    ASSERT_NE(root.TrayIcon1, nullptr);
    ASSERT_NE(root.ApplicationEvents1, nullptr);
    EXPECT_FALSE(root.TrayIcon1->Visible());
    EXPECT_TRUE(root.TrayIcon1->Animate());
    EXPECT_EQ(root.TrayIcon1->AnimateInterval(), 1000u);
    EXPECT_EQ(root.TrayIcon1->Icon(), nullptr);
    EXPECT_TRUE(calls.empty());

    // wParam carries the icon's id and lParam the mouse message, as in a real shell callback.
    SendMessageW(root.TrayIcon1->Handle(), TTrayIcon::CallbackMessage, TTrayIcon::IconId,
                 WM_MBUTTONDBLCLK);
    EXPECT_EQ(root.dblClicks, 1);
    EXPECT_FALSE(root.TrayIcon1->OnClick);
}

TEST_F(StreamTest, StoredVisibleShowsOnceAfterLoadingWithTheStoredHint) {
    TTestRoot root(nullptr);
    root.Read(Form("    Visible = True\n    Hint = 'stored'\n    AnimateInterval = 500\n", ""));
    // Visible precedes Hint in the text. Applied at once, it would add the icon without its tip
    // and need a second call, so a single call carrying the hint proves that showing waits for the
    // end of loading.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].message, DWORD(NIM_ADD));
    EXPECT_EQ(calls[0].tip, L"stored");
    EXPECT_EQ(root.TrayIcon1->AnimateInterval(), 500u);
}

TEST_F(StreamTest, UnknownOrMistypedSettingsAreReadErrors) {
    const std::pair<std::string, std::string> cases[] = {
        {"    Visible = 'yes'\n", ""},
        {"    AnimateInterval = -1\n", ""},
        {"    AnimateInterval = 2147483648\n", ""},  // beyond USER_TIMER_MAXIMUM, as for TTimer
        {"    OnDblClick = NoSuchHandler\n", ""},
        {"    PopupMenu = PopupMenu1\n", ""},
        {"", "    OnException = ApplicationEvents1Minimize\n"},
    };
    for (const auto& c : cases) {
        // A fresh root for each row, so a half-finished read cannot influence the next one.
        TTestRoot root(nullptr);
        EXPECT_THROW(root.Read(Form(c.first, c.second)), EReadError) << c.first << c.second;
    }
    EXPECT_TRUE(calls.empty());
}

TEST(ApplicationEventsTest, RelaysMinimizeAndRestoreWhileItExists) {
    TTestRoot root(nullptr);
    root.Read(Form("", "    OnMinimize = ApplicationEvents1Minimize\n"
                       "    OnRestore = ApplicationEvents1Restore\n"));
    Application->Minimize();
    Application->Minimize();  // already minimised: nothing
    EXPECT_EQ(root.minimized, 1);
    EXPECT_EQ(root.restored, 0);
    Application->Restore();
    EXPECT_EQ(root.restored, 1);

    int others = 0;
    {
        // Both components must hear the second minimise: minimized goes to 2 and others to 1. This
        // one dies with the block, so the third minimise gives 3 and still 1.
        TApplicationEvents second(nullptr);
        second.OnMinimize = [&](TObject* sender) {
            EXPECT_EQ(sender, Application);
            ++others;
        };
        Application->Minimize();
        Application->Restore();
    }
    EXPECT_EQ(others, 1);
    EXPECT_EQ(root.minimized, 2);
    Application->Minimize();  // the destroyed one is no longer called
    Application->Restore();
    EXPECT_EQ(others, 1);
    EXPECT_EQ(root.minimized, 3);
    EXPECT_FALSE(Application->Minimized());
}

}  // namespace
