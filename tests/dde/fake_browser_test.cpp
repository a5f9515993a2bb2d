// The fake browser itself, as the end-to-end tests use it: its window in front,
// a reply that changes while it runs, and nothing left behind.
#include <gtest/gtest.h>

#include <string>

#include "dde_test_util.h"
#include "fake_browser.h"

using namespace ddetest;
using zbtest::FakeBrowser;
using zbtest::FakeBrowserOptions;
using zbtest::FakeMode;

namespace {

// Tests the fake browser that other tests rely on: its window class and place in front, its
// changes of mode and reply while running, and its end. It runs as a separate process, so the
// tests see it through its window, its counters and real DDE exchanges made with the client
// object.
std::wstring ClassOf(HWND hwnd) {
    wchar_t name[256] = L"";
    GetClassNameW(hwnd, name, 256);
    return name;
}

}  // namespace

TEST(FakeBrowser, WindowOfItsClassComesToTheFront) {
    ASSERT_NE(GetDesktopWindow(), nullptr);
    for (const wchar_t* cls : {L"IEFrame", L"OperaWindowClass", L"Notepad"}) {
        // The wide class name goes through PrintToString to become readable narrow text in a
        // failure message.
        SCOPED_TRACE(testing::PrintToString(std::wstring(cls)));
        FakeBrowserOptions o;
        o.windowClass = cls;
        o.service = L"ZbFront";
        o.foreground = true;
        FakeBrowser b(o);
        ASSERT_TRUE(b.Started()) << testing::PrintToString(b.Error());
        EXPECT_TRUE(IsWindowVisible(b.Window()));
        EXPECT_EQ(ClassOf(b.Window()), cls);
        EXPECT_EQ(GetForegroundWindow(), b.Window());
        DWORD pid = 0;
        // The window must belong to the child process, not to the test itself.
        GetWindowThreadProcessId(b.Window(), &pid);
        EXPECT_EQ(pid, b.ProcessId());
    }
}

TEST(FakeBrowser, SecondBrowserTakesTheFrontAndGivesItBack) {
    FakeBrowserOptions a;
    a.service = L"ZbFrontA";
    a.foreground = true;
    FakeBrowser first(a);
    // Copies the foreground wish as well, so the browser started second ends up in front of the
    // first.
    FakeBrowserOptions b = a;
    b.windowClass = L"IEFrame";
    b.service = L"ZbFrontB";
    FakeBrowser second(b);
    ASSERT_TRUE(first.Started() && second.Started());
    EXPECT_EQ(GetForegroundWindow(), second.Window());
    ASSERT_TRUE(first.BringToFront());
    EXPECT_EQ(GetForegroundWindow(), first.Window());
}

TEST(FakeBrowser, ModeAndReplyChangeWhileItRuns) {
    FakeBrowserOptions o;
    o.service = L"ZbSwitch";
    FakeBrowser b(o);
    ASSERT_TRUE(b.Started()) << testing::PrintToString(b.Error());
    TDdeClientConv c(nullptr);

    ASSERT_TRUE(b.SetReply("\"http://one/\",\"One\""));
    Reply r = Exchange(c, L"ZbSwitch");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r.get(), "\"http://one/\",\"One\"");

    // Listening only: the service is gone, the connects are still counted.
    ASSERT_TRUE(b.SetMode(FakeMode::ListenOnly));
    // Taken as a base because the exchange above has already been counted.
    const long connects = b.Connects();
    // Starts as true so that the check below proves Exchange wrote false.
    bool linked = true;
    EXPECT_EQ(Exchange(c, L"ZbSwitch", &linked), nullptr);
    EXPECT_FALSE(linked);
    EXPECT_EQ(b.Connects(), connects + 1);

    ASSERT_TRUE(b.Set(FakeMode::Answer, "\"http://two/\",\"Two\",\"\""));
    r = Exchange(c, L"ZbSwitch");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r.get(), "\"http://two/\",\"Two\",\"\"");
    // Three exchanges but two requests: the middle one got no link, so it never asked for data.
    EXPECT_EQ(b.Requests(), 2);
}

TEST(FakeBrowser, EndsOnCloseAndWhenItsParentIsGone) {
    {
        FakeBrowser b;
        ASSERT_TRUE(b.Started()) << testing::PrintToString(b.Error());
        EXPECT_TRUE(b.Close()) << "closes by itself when asked";
        EXPECT_FALSE(IsWindow(b.Window()));
    }
    // A parent that goes without a word takes its fake browser with it.
    zbtest::ChildProcess parent(L"fake_browser.exe", {L"--service", L"ZbParent"});
    ASSERT_TRUE(parent.Started());
    // The child is given the parent's process id and has to notice its end by itself.
    zbtest::ChildProcess child(
        L"fake_browser.exe", {L"--service", L"ZbChild", L"--parent", std::to_wstring(parent.Id())});
    ASSERT_TRUE(child.Started());
    EXPECT_FALSE(child.Wait(500)) << "runs while its parent runs";
    // Killed rather than closed, so the parent has no chance to tell the child anything.
    parent.Kill();
    EXPECT_TRUE(child.Wait(5000));
}
