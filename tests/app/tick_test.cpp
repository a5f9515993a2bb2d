// One tick: sample the foreground window, ask its browser, count or start a new day.
#include <gtest/gtest.h>

#include <stdexcept>

#include "form_fixture.h"
#include "restore.h"

namespace {

TDateTime At(Word y, Word m, Word d, Word h = 12) { return EncodeDateTime(y, m, d, h, 0, 0, 0); }

const char* const kWatched = "\"http://www.youtube.com/watch?v=1\",\"Video\",\"\"";

struct Counting : ::testing::Test {
    // Declared before the fixture so that the window exists before the form is built and outlives
    // it.
    TForegroundWindow browser{L"MozillaWindowClass"};
    FormFixture f{At(2012, 1, 5)};
    void SetUp() override {
        f.Conv().reply = [] { return MakeReply(kWatched); };
    }
};

TEST_F(Counting, EachTickAddsOneSecond) {
    f.Tick();
    EXPECT_EQ(f.LedText(), L"00:00:01");
    EXPECT_EQ(f.Hint(), L"Zembrot: " + TimeToStr(EncodeTime(0, 0, 1, 0)));
    ASSERT_EQ(f.Conv().services.size(), 1u);
    EXPECT_EQ(f.Conv().services[0], L"Firefox");
    EXPECT_EQ(f.Conv().closes, 1);
}

TEST_F(Counting, AnHourOfTicksIsExactlyAnHour) {
    for (int i = 0; i < 3600; ++i) f.Tick();
    // The comparison is exact: 3600 ticks must give the very value of 1/24 day, with no rounding
    // drift from adding up seconds.
    EXPECT_EQ(TForm1Access::Min(f.Form()), EncodeTime(1, 0, 0, 0));
    EXPECT_EQ(f.LedText(), L"01:00:00");
}

TEST_F(Counting, NewDayResetsAndCountsNothing) {
    f.Tick();
    f.Tick();
    // The first tick after midnight only resets: two counted seconds drop to 0, and the tick after
    // it gives 00:00:01.
    f.SetNow(At(2012, 1, 6, 0));
    const int requests = f.Conv().requests;
    f.Tick();
    EXPECT_EQ(f.Conv().requests, requests + 1) << "the browser is still asked";
    EXPECT_EQ(TForm1Access::Min(f.Form()), 0.0);
    EXPECT_EQ(f.LedText(), L"00:00:00");
    EXPECT_EQ(f.DateText(), L"  06.01.2012");
    EXPECT_EQ(f.Hint(), L"");
    f.Tick();
    EXPECT_EQ(f.LedText(), L"00:00:01");
    EXPECT_EQ(f.Hint(), L"Zembrot: " + TimeToStr(EncodeTime(0, 0, 1, 0)));
}

TEST_F(Counting, SameDayOfTheNextMonthIsNoNewDay) {
    f.Tick();
    // The day test looks at the day of the month alone. From 5 January to 5 February it sees 5
    // both times, so the count goes on to 2 and the old date stays.
    f.SetNow(At(2012, 2, 5));
    f.Tick();
    EXPECT_EQ(f.LedText(), L"00:00:02");
    EXPECT_EQ(f.DateText(), L"  05.01.2012");
}

TEST_F(Counting, HintFollowsATwelveHourLongTimeFormat) {
    // FormatSettings is global, so the former value has to come back before other tests format
    // times.
    const zbtest::ScopedRestore<TFormatSettings> restore(FormatSettings);
    FormatSettings.LongTimeFormat = L"h:nn:ss AMPM";
    FormatSettings.TimeSeparator = L':';
    FormatSettings.TimeAMString = L"AM";
    FormatSettings.TimePMString = L"PM";
    f.Tick();
    EXPECT_EQ(f.Hint(), L"Zembrot: 12:00:01 AM");
    EXPECT_EQ(f.LedText(), L"00:00:01") << "the clock keeps its own pattern";
}

TEST_F(Counting, IdleTicksChangeNothing) {
    f.Tick();
    // The "s" of https pushes the host to position 10, so this reply is not counted.
    f.Conv().reply = [] { return MakeReply("\"https://www.youtube.com/\",\"Video\",\"\""); };
    f.Tick();
    f.Conv().reply = nullptr;  // no data
    f.Tick();
    f.Conv().accept = false;  // no conversation
    f.Tick();
    EXPECT_EQ(f.LedText(), L"00:00:01");
    EXPECT_EQ(f.Hint(), L"Zembrot: " + TimeToStr(EncodeTime(0, 0, 1, 0)));
}

TEST_F(Counting, AnExceptionSkipsTheRestOfTheTickOnly) {
    // The return type is spelled out because a body that only throws would otherwise deduce void.
    f.Conv().reply = []() -> char* { throw std::runtime_error("not ours"); };
    f.SetNow(At(2012, 1, 6));
    f.Tick();
    EXPECT_EQ(TForm1Access::Day(f.Form()), 5) << "the day test was skipped";
    EXPECT_EQ(f.Conv().closes, 1) << "the conversation was closed on the way out";
    f.Conv().reply = [] { return MakeReply(kWatched); };
    f.Tick();
    EXPECT_EQ(TForm1Access::Day(f.Form()), 6);
    f.Tick();
    EXPECT_EQ(f.LedText(), L"00:00:01");
}

TEST_F(Counting, ATickInsideATickIsDropped) {
    f.Conv().reply = [this] {
        // Without the guard this call would enter the reply again and recurse without end;
        // dropped, it leaves one request and one second.
        f.Tick();  // as a message loop inside the DDE wait would
        return MakeReply(kWatched);
    };
    f.Tick();
    EXPECT_EQ(f.Conv().requests, 1);
    EXPECT_EQ(f.LedText(), L"00:00:01");
}

struct ClassCase {
    const wchar_t* windowClass;
    const wchar_t* service;  // nullptr: no browser
};

TEST(TickBrowserTable, ClassNamesAreTrimmedAndLowerCased) {
    // Blanks and control characters go from the ends only, and the whole name must then match: "
    // ieframe\t" is found, while "IE Frame" and "IEFrame1" are not.
    const ClassCase cases[] = {
        {L"MozillaWindowClass", L"Firefox"},
        {L"IEFrame", L"IExplore"},
        {L"OperaWindowClass", L"Opera"},
        {L"MOZILLAWINDOWCLASS", L"Firefox"},
        {L"  ieframe\t", L"IExplore"},
        {L"\x01OperaWindowClass ", L"Opera"},
        {L"IEFrame1", nullptr},
        {L"IE Frame", nullptr},
        {L"MozillaWindowClasss", nullptr},
        {L"Notepad", nullptr},
    };
    for (const ClassCase& c : cases) {
        TForegroundWindow window(c.windowClass);
        FormFixture f(At(2012, 1, 5));
        f.Conv().reply = [] { return MakeReply(kWatched); };
        f.Tick();
        if (c.service) {
            ASSERT_EQ(f.Conv().services.size(), 1u) << c.windowClass;
            EXPECT_EQ(f.Conv().services[0], c.service);
            EXPECT_EQ(f.LedText(), L"00:00:01");
        } else {
            EXPECT_TRUE(f.Conv().services.empty()) << c.windowClass;
            EXPECT_EQ(f.LedText(), L"00:00:00");
        }
    }
}

TEST(TickBrowserTable, NoBrowserInFrontStillNoticesANewDay) {
    TForegroundWindow window(L"Notepad");
    FormFixture f(At(2012, 1, 5));
    f.SetNow(At(2012, 1, 6));
    f.Tick();
    EXPECT_TRUE(f.Conv().services.empty());
    EXPECT_EQ(f.DateText(), L"  06.01.2012");
    EXPECT_EQ(f.Hint(), L"");
}

}  // namespace
