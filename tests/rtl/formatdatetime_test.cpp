// FormatDateTime's pattern language, under hand-set settings and real locales.
#include <windows.h>

#include <gtest/gtest.h>

#include "restore.h"
#include "rtl/sysutils.h"

namespace {

// Settings unlike any locale's, so that every separator and name shows where it comes from.
TFormatSettings OddSettings() {
    // Only one day and one month get names; the rest stay empty, which the cases below use to
    // check the English fallback.
    TFormatSettings s;
    // Takes the place of '/' in a pattern, so yyyy/mm/dd comes out as 2012-01-05.
    s.DateSeparator = L'-';
    s.TimeSeparator = L'.';
    s.ShortDateFormat = L"yyyy/mm/dd";
    s.LongDateFormat = L"dddd d mmmm yyyy";
    s.ShortTimeFormat = L"hh:nn";
    s.LongTimeFormat = L"hh:nn:ss";
    s.TimeAMString = L"vorm";
    s.TimePMString = L"nachm";
    // Day names start with Sunday, so index 4 is Thursday; month names start with January at index
    // 0.
    s.ShortDayNames[4] = L"Do";
    s.LongDayNames[4] = L"Donnerstag";
    s.ShortMonthNames[0] = L"Jan.";
    s.LongMonthNames[0] = L"Januar";
    return s;
}

TEST(FormatDateTime, WritesEachSpecifier) {
    const TFormatSettings s = OddSettings();
    // The two values complement each other: 13:04 becomes 1 pm and has one-digit fields to pad,
    // while hour 0 must turn into 12 on a twelve-hour clock and 250 fills all three digits of zzz.
    const TDateTime afternoon = EncodeDateTime(2012, 1, 5, 13, 4, 5, 7);  // a Thursday
    const TDateTime night = EncodeDateTime(2002, 11, 9, 0, 7, 9, 250);    // a Saturday
    struct Case {
        const wchar_t* Format;
        TDateTime Value;
        const wchar_t* Want;
    };
    // The am/pm and a/p forms write the pattern's own letters in their own case, while ampm takes
    // the strings from the settings. An empty pattern works like c: short date, space, long time.
    // A quote left open runs to the end, and characters that are no specifier are copied as they
    // are.
    const Case cases[] = {
        {L"dd.mm.yyyy", afternoon, L"05.01.2012"},
        {L"d/m/yy", afternoon, L"5-1-12"},
        {L"DD.MM.YYYY", night, L"09.11.2002"},
        {L"hh:nn:ss", afternoon, L"13.04.05"},
        {L"h:n:s", night, L"0.7.9"},
        {L"hh:mm", afternoon, L"13.04"},  // m after h: minutes
        {L"h mm", night, L"0 07"},
        {L"mm:hh", afternoon, L"01.13"},     // m before h: the month
        {L"hh:mmm", afternoon, L"13.Jan."},  // mmm is always the month
        {L"z zzz", afternoon, L"7 007"},
        {L"zzz", night, L"250"},
        {L"ddd dddd", afternoon, L"Do Donnerstag"},
        {L"ddd dddd", night, L"Sat Saturday"},  // names left empty: English
        {L"mmm mmmm", afternoon, L"Jan. Januar"},
        {L"mmm mmmm", night, L"Nov November"},
        {L"h:nn am/pm", afternoon, L"1.04 pm"},
        {L"h:nn AM/PM", night, L"12.07 AM"},
        {L"hh Am/Pm", afternoon, L"01 Pm"},
        {L"h a/p", afternoon, L"1 p"},
        {L"h A/P", night, L"12 A"},
        {L"h ampm", afternoon, L"1 nachm"},
        {L"h AMPM", night, L"12 vorm"},
        {L"hh", night, L"00"},
        {L"t|tt", afternoon, L"13.04|13.04.05"},
        {L"c", afternoon, L"2012-01-05 13.04.05"},
        {L"", afternoon, L"2012-01-05 13.04.05"},
        {L"ddddd|dddddd", afternoon, L"2012-01-05|Donnerstag 5 Januar 2012"},
        {L"'hh:nn' \"d/m\" hh", afternoon, L"hh:nn d/m 13"},
        {L"yyyy 'open", afternoon, L"2012 open"},
        {L"x#,;[] Q", afternoon, L"x#,;[] Q"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Want, FormatDateTime(c.Format, c.Value, s)) << c.Format;
}

TEST(FormatDateTime, PatternsThatNameThemselvesEnd) {
    TFormatSettings s = OddSettings();
    // Each of these formats leads back to itself: tt expands to tt, t to [t], and c to a short
    // date that is c again. The test passes this part as long as the calls return, so their text
    // is ignored.
    s.LongTimeFormat = L"tt";
    s.ShortTimeFormat = L"[t]";
    s.ShortDateFormat = L"c";
    const TDateTime v = EncodeTime(1, 2, 3, 0);
    (void)FormatDateTime(L"c tt t ddddd", v, s);
    (void)TimeToStr(v, s);
    // An ordinary pattern still works under such settings. The '/' yields the date separator even
    // between hours and minutes.
    EXPECT_EQ(L"01-02", FormatDateTime(L"hh/nn", v, s));
}

TEST(FormatDateTime, TwelveHourLongTimeShowsMidnightAsTwelve) {
    TFormatSettings s;
    s.LongTimeFormat = L"h:nn:ss AMPM";
    s.TimeSeparator = L':';
    s.TimeAMString = L"AM";
    s.TimePMString = L"PM";
    // On the twelve-hour clock hour 0 is 12 AM and hour 12 is 12 PM; a plain remainder by 12 would
    // show 0 for both.
    EXPECT_EQ(L"12:00:01 AM", TimeToStr(EncodeTime(0, 0, 1, 0), s));
    EXPECT_EQ(L"12:30:00 PM", TimeToStr(EncodeTime(12, 30, 0, 0), s));
    EXPECT_EQ(L"11:59:59 PM", TimeToStr(EncodeTime(23, 59, 59, 0), s));
    // The locale's own: Wine's en-US long time is "h:mm:ss tt".
    EXPECT_EQ(L"12:00:01 AM", TimeToStr(EncodeTime(0, 0, 1, 0), TFormatSettings::Create(0x0409)));
}

// Whatever the locale's separators and orders, a fixed pattern keeps its full
// stops, and ':' stands for the locale's time separator.
TEST(FormatDateTime, FixedPatternsUnderRealLocales) {
    struct Case {
        unsigned long Locale;
        const wchar_t* Clock;  // 13:04:05 as "hh:nn:ss" gives it
    };
    const Case cases[] = {
        {0x0407, L"13:04:05"},  // de-DE
        {0x0409, L"13:04:05"},  // en-US
        {0x040B, L"13.04.05"},  // fi-FI: '.' between hours, minutes and seconds
        {0x0411, L"13:04:05"},  // ja-JP
        {0x0400, L"13:04:05"},  // the user's (en-US in a fresh prefix)
    };
    const TDateTime v = EncodeDateTime(2012, 1, 5, 13, 4, 5, 0);
    for (const Case& c : cases) {
        const TFormatSettings s = TFormatSettings::Create(c.Locale);
        // A '.' in the pattern is literal text, so the locale's own date separator must not
        // replace it.
        EXPECT_EQ(L"05.01.2012", FormatDateTime(L"dd.mm.yyyy", v, s)) << std::hex << c.Locale;
        EXPECT_EQ(c.Clock, FormatDateTime(L"hh:nn:ss", v, s)) << std::hex << c.Locale;
        // The expected text is built from the locale's own separator, so this holds for each row.
        // The first separator is wrapped in a wstring because adding a character to a literal
        // would only move the pointer.
        EXPECT_EQ(L"00" + std::wstring(1, s.TimeSeparator) + L"00" + s.TimeSeparator + L"01",
                  FormatDateTime(L"hh:nn:ss", EncodeTime(0, 0, 1, 0), s));
    }
}

TEST(FormatDateTime, GlobalSettingsComeFromTheUserLocale) {
    const TFormatSettings user = TFormatSettings::Create();
    // The global settings must match a fresh set for the user's locale; three fields are compared
    // as a sample.
    EXPECT_EQ(user.LongTimeFormat, FormatSettings.LongTimeFormat);
    EXPECT_EQ(user.ShortDateFormat, FormatSettings.ShortDateFormat);
    EXPECT_EQ(user.TimeSeparator, FormatSettings.TimeSeparator);
    const TDateTime v = EncodeTime(1, 2, 3, 0);
    // Without explicit settings, TimeToStr uses the global long time format.
    EXPECT_EQ(FormatDateTime(FormatSettings.LongTimeFormat, v), TimeToStr(v));

    // Set up before the global settings are changed, as they are shared by the tests that run in
    // this process.
    const zbtest::ScopedRestore<TFormatSettings> restore(FormatSettings);
    FormatSettings.LongTimeFormat = L"hh:nn:ss";
    FormatSettings.TimeSeparator = L'.';
    // The new values count at once: the settings are read on each call, and ':' in the pattern now
    // gives '.'.
    EXPECT_EQ(L"01.02.03", TimeToStr(v));
}

}  // namespace
