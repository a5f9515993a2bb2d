// The real program with a fake browser in front: watched seconds show on the LED clock.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "fake_browser.h"
#include "start_program.h"
#include "ui.h"
#include "zembrot_app.h"

using namespace zbtest;

namespace {

// Seconds on the clock, from its window text "hh:nn:ss" (any separator).
int LedSeconds(HWND led) {
    const std::wstring t = WindowText(led);
    if (t.size() != 8) return -1;
    return std::stoi(t.substr(0, 2)) * 3600 + std::stoi(t.substr(3, 2)) * 60 +
           std::stoi(t.substr(6, 2));
}

FakeBrowserOptions InFront(const wchar_t* windowClass, const wchar_t* service, FakeMode mode,
                           const char* reply) {
    FakeBrowserOptions o;
    o.windowClass = windowClass;
    o.service = service;
    o.mode = mode;
    o.reply = reply;
    o.foreground = true;
    return o;
}

struct BrowserCase {
    const wchar_t* windowClass;
    const wchar_t* service;
    const char* reply;  // in that browser's own reply format
};

class CountsAWatchedSite : public ::testing::TestWithParam<BrowserCase> {};

TEST_P(CountsAWatchedSite, AboutOneSecondPerSecond) {
    const BrowserCase& c = GetParam();
    ZembrotApp app;
    FakeBrowser browser(InFront(c.windowClass, c.service, FakeMode::Answer, c.reply));
    ASSERT_TRUE(browser.Started()) << std::string(browser.Error().begin(), browser.Error().end());
    ASSERT_EQ(GetForegroundWindow(), browser.Window());
    const HWND led = app.Led();
    ASSERT_NE(led, nullptr);
    const int before = LedSeconds(led);
    const DWORD start = GetTickCount();
    ASSERT_TRUE(WaitUntil([&] { return LedSeconds(led) >= before + 3; }, 8000))
        << "clock at " << LedSeconds(led);
    const double elapsed = (GetTickCount() - start) / 1000.0;
    EXPECT_GT(elapsed, 1.5) << "more than one second per second";
    EXPECT_GE(browser.Requests(), 3);
    EXPECT_EQ(browser.LastItem(), "0xffffffff");
    EXPECT_TRUE(app.Close());
}

INSTANTIATE_TEST_SUITE_P(
    Browsers, CountsAWatchedSite,
    ::testing::Values(BrowserCase{L"MozillaWindowClass", L"Firefox",
                                  "\"http://www.youtube.com/watch?v=1\",\"YouTube\",\"\""},
                      BrowserCase{L"IEFrame", L"IExplore",
                                  "\"http://www.facebook.com/\",\"Facebook\""},
                      BrowserCase{L"OperaWindowClass", L"Opera",
                                  "\"http://www.youtube.com/\",\"YouTube\",\"\""}));

struct IdleCase {
    const char* why;
    const wchar_t* windowClass;
    FakeMode mode;
    const char* reply;
    bool asked;  // the program asks this window over DDE
};

class CountsNothing : public ::testing::TestWithParam<IdleCase> {};

TEST_P(CountsNothing, ClockStaysAtZero) {
    const IdleCase& c = GetParam();
    ZembrotApp app;
    FakeBrowser browser(InFront(c.windowClass, L"Firefox", c.mode, c.reply));
    ASSERT_TRUE(browser.Started());
    if (c.asked) {
        // Its second connect comes from the next tick: the first one has ended.
        EXPECT_TRUE(WaitUntil([&] { return browser.Connects() >= 2; }, 8000));
    } else {
        // Nothing of such a tick shows outside the program: two ticks or so.
        PumpFor(2200);
        EXPECT_EQ(browser.Connects(), 0) << "nobody asked";
    }
    EXPECT_EQ(WindowText(app.Led()), L"00:00:00") << c.why;
    EXPECT_TRUE(app.Close());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountsNothing,
    ::testing::Values(IdleCase{"https address", L"MozillaWindowClass", FakeMode::Answer,
                               "\"https://www.youtube.com/\",\"YouTube\",\"\"", true},
                      IdleCase{"host in upper case", L"MozillaWindowClass", FakeMode::Answer,
                               "\"http://WWW.YOUTUBE.COM/\",\"YouTube\",\"\"", true},
                      IdleCase{"no browser in front", L"Notepad", FakeMode::Answer,
                               "\"http://www.youtube.com/\",\"YouTube\",\"\"", false},
                      IdleCase{"browser that does not answer", L"MozillaWindowClass",
                               FakeMode::ListenOnly, "\"http://www.youtube.com/\",\"YouTube\",\"\"",
                               true}));

// A browser that takes about 3 s to answer is still counted: the program's own
// request time-out is longer than that.
TEST(CountsALateBrowser, AnAnswerAfterThreeSecondsStillCounts) {
    ZembrotApp app;
    FakeBrowserOptions o = InFront(L"MozillaWindowClass", L"Firefox", FakeMode::Late,
                                   "\"http://www.youtube.com/\",\"YouTube\",\"\"");
    o.lateMs = 3000;
    FakeBrowser browser(o);
    ASSERT_TRUE(browser.Started()) << std::string(browser.Error().begin(), browser.Error().end());
    const HWND led = app.Led();
    const DWORD start = GetTickCount();
    EXPECT_TRUE(WaitUntil([&] { return LedSeconds(led) >= 1; }, 10000))
        << "clock at " << LedSeconds(led);
    EXPECT_GE(GetTickCount() - start, 2500u) << "the answer came late";
    EXPECT_TRUE(app.Close());
}

// A browser that dies in the middle of an exchange leaves nothing behind: the
// next one under the same name is counted, and no start attempt is made for it.
struct DeathCase {
    const char* why;
    FakeMode mode;
    DWORD within;  // ms from its death to the first counted second
};

class CountsAfterABrowserDied : public ::testing::TestWithParam<DeathCase> {};

TEST_P(CountsAfterABrowserDied, ANewOneOfTheSameServiceIsCounted) {
    const DeathCase& c = GetParam();
    StartProgram starts(L"Opera");
    ASSERT_TRUE(starts.Copied());
    ZembrotApp app;
    const char* const watched = "\"http://www.facebook.com/\",\"Facebook\",\"\"";
    FakeBrowser dying(InFront(L"OperaWindowClass", L"Opera", c.mode, watched));
    ASSERT_TRUE(dying.Started()) << std::string(dying.Error().begin(), dying.Error().end());
    ASSERT_TRUE(WaitUntil([&] { return !dying.Process().Running(); }, 5000)) << "asked and gone";
    const DWORD died = GetTickCount();
    EXPECT_EQ(dying.Requests(), 1);

    FakeBrowser next(InFront(L"OperaWindowClass", L"Opera", FakeMode::Answer, watched));
    ASSERT_TRUE(next.Started()) << std::string(next.Error().begin(), next.Error().end());
    const HWND led = app.Led();
    const DWORD spent = GetTickCount() - died;
    const DWORD left = c.within > spent ? c.within - spent : 0;
    ASSERT_TRUE(WaitUntil([&] { return LedSeconds(led) >= 1; }, left))
        << c.why << ": clock at " << LedSeconds(led) << " after " << (GetTickCount() - died)
        << " ms";
    // Start attempts before the new one was up are no fault; once it answers, none.
    // A started copy writes its line after WinExec has returned, so the log is read
    // a counted second later, when the last attempt's line is surely in.
    ASSERT_TRUE(WaitUntil([&] { return LedSeconds(led) >= 2; }, 5000));
    const std::string startsBefore = starts.Log();
    ASSERT_TRUE(WaitUntil([&] { return LedSeconds(led) >= 4; }, 8000));
    EXPECT_EQ(starts.Log(), startsBefore) << "start attempts while the new one answers";
    EXPECT_TRUE(app.Close());
}

INSTANTIATE_TEST_SUITE_P(Ways, CountsAfterABrowserDied,
                         ::testing::Values(
                             // The request waits out the program's 10 s time-out first.
                             DeathCase{"ends inside the request", FakeMode::ExitMidRequest, 12000},
                             DeathCase{"shuts its DDE down inside the request",
                                       FakeMode::QuitMidRequest, 6000}));

}  // namespace
