// Date-time values: encoding, decoding, whole-millisecond steps and the clock.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>

#include "restore.h"
#include "rtl/sysutils.h"

namespace {

struct TStamp {
    Word Year, Month, Day, Hour, Min, Sec, MSec;
};

// Date and time are decoded by separate calls, so a value that is rounded differently by the two
// shows up as a wrong stamp.
TStamp Decode(TDateTime v) {
    TStamp s{};
    DecodeDate(v, s.Year, s.Month, s.Day);
    DecodeTime(v, s.Hour, s.Min, s.Sec, s.MSec);
    return s;
}

void ExpectStamp(const TStamp& want, TDateTime v) {
    const TStamp got = Decode(v);
    EXPECT_EQ(want.Year, got.Year) << v;
    EXPECT_EQ(want.Month, got.Month) << v;
    EXPECT_EQ(want.Day, got.Day) << v;
    EXPECT_EQ(want.Hour, got.Hour) << v;
    EXPECT_EQ(want.Min, got.Min) << v;
    EXPECT_EQ(want.Sec, got.Sec) << v;
    EXPECT_EQ(want.MSec, got.MSec) << v;
}

TEST(DateTime, EncodesAndDecodesBackExactly) {
    struct Case {
        TStamp Stamp;
        // Day 0 is 30 December 1899. 1 March 1900 is day 61: 2 days to 1 January, 31 for January
        // and 28 for February, as 1900 was no leap year.
        double Days;  // the date part as a day count
    };
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0, 0}, 0},
        {{1899, 12, 31, 12, 0, 0, 0}, 1},
        {{1900, 3, 1, 0, 0, 0, 1}, 61},
        {{2000, 2, 29, 23, 59, 59, 999}, 36585},
        {{2012, 1, 5, 13, 4, 5, 7}, 40913},
        {{1, 1, 1, 0, 0, 0, 0}, -693593},
        {{9999, 12, 31, 23, 59, 59, 999}, 2958465},
    };
    for (const Case& c : cases) {
        const TStamp& s = c.Stamp;
        EXPECT_EQ(c.Days, EncodeDate(s.Year, s.Month, s.Day));
        const TDateTime v = EncodeDateTime(s.Year, s.Month, s.Day, s.Hour, s.Min, s.Sec, s.MSec);
        ExpectStamp(s, v);
        EXPECT_EQ(s.Day, DayOf(v));
    }
}

TEST(DateTime, RejectsInvalidDatesAndTimes) {
    // Each row breaks one rule: the year range 1 to 9999, the month range, or the length of the
    // month, with 29 February in two common years.
    const Word dates[][3] = {{0, 1, 1},     {10000, 1, 1}, {2011, 2, 29}, {1900, 2, 29},
                             {2012, 13, 1}, {2012, 0, 1},  {2012, 4, 31}, {2012, 1, 0}};
    for (const auto& d : dates)
        EXPECT_THROW(EncodeDate(d[0], d[1], d[2]), EConvertError)
            << d[0] << '-' << d[1] << '-' << d[2];
    // Each row has one field just past its largest value.
    const Word times[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}};
    for (const auto& t : times)
        EXPECT_THROW(EncodeTime(t[0], t[1], t[2], t[3]), EConvertError) << t[0] << ':' << t[1];
    EXPECT_NO_THROW(EncodeDate(2012, 2, 29));
    // A century year is a leap year only when 400 divides it: 2000 is one, 1900 above is not.
    EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
}

TEST(DateTime, DecodeRoundsToTheNearestMillisecond) {
    const TDateTime day = EncodeDate(2012, 1, 31);
    // 999.6 ms rounds up to a full second, while 999.4 ms in the next line stays at 999.
    ExpectStamp({2012, 1, 31, 0, 0, 1, 0}, day + (1000 - 0.4) / MSecsPerDay);
    ExpectStamp({2012, 1, 31, 0, 0, 0, 999}, day + (999 + 0.4) / MSecsPerDay);
    // Rounding up at the end of a day carries into the next date.
    ExpectStamp({2012, 2, 1, 0, 0, 0, 0}, day + (MSecsPerDay - 0.3) / MSecsPerDay);
    // DayOf has to round before it takes the date: 0.3 ms before midnight on the 31st already
    // counts as the 1st.
    EXPECT_EQ(1, DayOf(day + (MSecsPerDay - 0.3) / MSecsPerDay));
}

TEST(DateTime, NegativeValuesCountTheDateBackAndTheTimeForward) {
    // The whole part counts days back from day 0 and the fraction counts forward within that day,
    // whatever the sign: -1.25 is one day back, at a quarter of the day, 06:00.
    ExpectStamp({1899, 12, 29, 6, 0, 0, 0}, -1.25);
    ExpectStamp({1899, 12, 30, 12, 0, 0, 0}, -0.5);
    ExpectStamp({1899, 12, 28, 0, 0, 0, 0}, -2.0);
    EXPECT_EQ(-1.25, EncodeDateTime(1899, 12, 29, 6, 0, 0, 0));
    // Steps across zero keep the convention.
    EXPECT_EQ(-1.75, IncMilliSecond(0.25, -12 * 3600000));
    // 06:00 plus six hours is noon on the same day. Before day 0 a later time makes the number
    // smaller, so -1.25 becomes -1.5.
    EXPECT_EQ(-1.5, IncMilliSecond(-1.25, 6 * 3600000));
    // -1.75 is 18:00 on the 29th, and twelve hours later it is 06:00 on the 30th, 0.25. Plainly
    // adding 0.5 would give -1.25, which is 06:00 on the 29th.
    EXPECT_EQ(0.25, IncMilliSecond(-1.75, 12 * 3600000));
}

TEST(DateTime, OutOfRangeValuesDecodeAsZeroWithoutFailing) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    // The last two values lie just outside the range: one day after 31 December 9999 (2958465) and
    // one day before 1 January of year 1 (-693593).
    for (double v : {nan, inf, -inf, 1e300, 2958466.0, -693594.5}) {
        ExpectStamp({0, 0, 0, 0, 0, 0, 0}, v);
        EXPECT_EQ(0, DayOf(v));
        (void)IncMilliSecond(v, 1000);
    }
}

TEST(DateTime, SecondStepsAddUpWithoutDrift) {
    struct Case {
        TDateTime Start;
        int Steps;
        TStamp Want;
    };
    const TDateTime day = EncodeDate(2012, 1, 5);
    const Case cases[] = {
        {0, 3600, {1899, 12, 30, 1, 0, 0, 0}},  {0, 86399, {1899, 12, 30, 23, 59, 59, 0}},
        {0, 86400, {1899, 12, 31, 0, 0, 0, 0}}, {day, 86399, {2012, 1, 5, 23, 59, 59, 0}},
        {day, 86400, {2012, 1, 6, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        TDateTime v = c.Start;
        // A second is 1/86400 of a day, which a double cannot hold exactly, so plain repeated
        // addition would pile up an error.
        for (int i = 0; i < c.Steps; ++i) v = IncMilliSecond(v, 1000);
        ExpectStamp(c.Want, v);
        // Compares the doubles themselves, so after thousands of steps the value must equal the
        // directly encoded one to the last bit.
        EXPECT_EQ(EncodeDateTime(c.Want.Year, c.Want.Month, c.Want.Day, c.Want.Hour, c.Want.Min,
                                 c.Want.Sec, 0),
                  v);
    }
    TDateTime hour = 0;
    for (int i = 0; i < 3600; ++i) hour = IncMilliSecond(hour, 1000);
    EXPECT_EQ(EncodeTime(1, 0, 0, 0), hour);
    EXPECT_EQ(L"01:00:00", FormatDateTime(L"hh:nn:ss", hour));
    // And back down again.
    for (int i = 0; i < 3600; ++i) hour = IncMilliSecond(hour, -1000);
    EXPECT_EQ(0.0, hour);
}

TEST(Clock, CanBeReplacedAndRestored) {
    const TDateTime fixed = EncodeDateTime(2012, 1, 5, 13, 4, 5, 7);
    {
        // The inner block limits the replacement, since the checks after it need the system clock
        // again.
        const zbtest::ScopedSeam clock(SetNowFunction, [fixed] { return fixed; });
        EXPECT_EQ(fixed, Now());
    }

    // The system clock: the same date as GetLocalTime, on whole milliseconds.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Now() is read between two system readings; when both fall on the same day, its date must
        // match too.
        SYSTEMTIME before, after;
        GetLocalTime(&before);
        const TDateTime now = Now();
        GetLocalTime(&after);
        if (before.wDay != after.wDay) continue;  // midnight passed in between
        const TStamp s = Decode(now);
        EXPECT_EQ(before.wYear, s.Year);
        EXPECT_EQ(before.wMonth, s.Month);
        EXPECT_EQ(before.wDay, s.Day);
        const double ms = now * MSecsPerDay;
        // For day counts from 32768 to 65536 neighbouring doubles are about 0.0006 ms apart, so a
        // whole millisecond comes back slightly off.
        EXPECT_NEAR(ms, std::round(ms), 1e-3);
        return;
    }
    FAIL() << "the date kept changing";
}

}  // namespace
