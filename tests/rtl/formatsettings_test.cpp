// Locale pictures turned into patterns, and the settings that Wine's locales give.
#include <windows.h>

#include <gtest/gtest.h>

#include <utility>

#include "rtl/localepattern.h"
#include "rtl/sysutils.h"

namespace {

// Windows is a picture as the system spells it, Separator the locale's own separator, and Want the
// pattern that the translation must return for the two together.
struct Picture {
    const wchar_t* Windows;
    const wchar_t* Separator;
    const wchar_t* Want;
};

TEST(LocalePicture, TimePicturesBecomePatterns) {
    // Minutes turn from m into n, because m is the month in these patterns. Both H and h become h,
    // so only AMPM tells 12 hours from 24: HH:mm:ss gives hh:nn:ss, h:mm:ss tt gives h:nn:ss AMPM.
    // The locale's separator becomes the placeholder colon, as H.mm.ss with a dot gives h:nn:ss,
    // while a colon that is not the separator is quoted to stay literal. A doubled apostrophe
    // stands for one, which then needs double quotes around it.
    const Picture cases[] = {
        {L"HH:mm:ss", L":", L"hh:nn:ss"},
        {L"h:mm:ss tt", L":", L"h:nn:ss AMPM"},
        {L"H.mm.ss", L".", L"h:nn:ss"},
        {L"tt hh:mm", L":", L"AMPM hh:nn"},
        {L"h:mm t", L":", L"h:nn AMPM"},
        {L"hh:mm", L":", L"hh:nn AMPM"},  // 12 hours without a marker: one is added
        {L"HH'h'mm", L":", L"hh'h'nn"},
        {L"H:mm' Uhr'", L":", L"h:nn 'Uhr'"},
        {L"HH:mm:ss", L".", L"hh':'nn':'ss"},  // not the separator: a plain colon
        {L"H:mm''ss", L":", L"h:nn\"'\"ss"},
        {L"HH-mm", L"-", L"hh:nn"},
        {L"", L":", L""},
    };
    for (const Picture& c : cases)
        EXPECT_EQ(c.Want, rtl::TranslateTimePicture(c.Windows, c.Separator)) << c.Windows;
}

TEST(LocalePicture, DatePicturesBecomePatterns) {
    // The locale's date separator becomes a slash, so a slash that is not the separator must be
    // quoted to survive. A lone y widens to yy, runs of five M or y shrink to four, and the era gg
    // is dropped while the space after it stays.
    const Picture cases[] = {
        {L"d.M.yyyy", L".", L"d/m/yyyy"},
        {L"M/d/yyyy", L"/", L"m/d/yyyy"},
        {L"dd.MM.yy", L".", L"dd/mm/yy"},
        {L"y-M-d", L"-", L"yy/m/d"},
        {L"dddd, MMMM d, yyyy", L"/", L"dddd, mmmm d, yyyy"},
        {L"yyyy\u5e74M\u6708d\u65e5dddd", L"/", L"yyyy\u5e74m\u6708d\u65e5dddd"},
        {L"dddd, d 'de' MMMM 'de' yyyy", L"/", L"dddd, d 'de' mmmm 'de' yyyy"},
        {L"yy/MM/dd", L"-", L"yy'/'mm'/'dd"},
        {L"gg yyyy", L"/", L" yyyy"},
        {L"d''MMM", L"/", L"d\"'\"mmm"},
        {L"MMMMM yyyyy", L"/", L"mmmm yyyy"},
    };
    for (const Picture& c : cases)
        EXPECT_EQ(c.Want, rtl::TranslateDatePicture(c.Windows, c.Separator)) << c.Windows;
}

// What Wine 8 reports for these locales (checked by printing them once).
TEST(FormatSettingsCreate, ReadsTheLocale) {
    struct Case {
        unsigned long Locale;
        wchar_t DateSeparator, TimeSeparator;
        const wchar_t *ShortDate, *ShortTime, *LongTime, *Am, *Pm, *LongDay4, *LongMonth1;
    };
    const Case cases[] = {
        {0x0407, L'.', L':', L"d/m/yyyy", L"hh:nn", L"hh:nn:ss", L"AM", L"PM", L"Donnerstag",
         L"Januar"},
        {0x0409, L'/', L':', L"m/d/yyyy", L"h:nn AMPM", L"h:nn:ss AMPM", L"AM", L"PM", L"Thursday",
         L"January"},
        {0x040B, L'.', L'.', L"d/m/yyyy", L"h:nn", L"h:nn:ss", L"ap.", L"ip.", nullptr,
         L"tammikuu"},
        {0x0411, L'/', L':', L"yyyy/m/d", L"h:nn", L"h:nn:ss", L"\u5348\u524d", L"\u5348\u5f8c",
         nullptr, L"1\u6708"},
    };
    for (const Case& c : cases) {
        const TFormatSettings s = TFormatSettings::Create(c.Locale);
        SCOPED_TRACE(c.Locale);
        EXPECT_EQ(c.DateSeparator, s.DateSeparator);
        EXPECT_EQ(c.TimeSeparator, s.TimeSeparator);
        EXPECT_EQ(c.ShortDate, s.ShortDateFormat);
        EXPECT_EQ(c.ShortTime, s.ShortTimeFormat);
        EXPECT_EQ(c.LongTime, s.LongTimeFormat);
        EXPECT_EQ(c.Am, s.TimeAMString);
        EXPECT_EQ(c.Pm, s.TimePMString);
        // Null leaves the day name unchecked for that locale. Day names count from Sunday at 0, so
        // index 4 is Thursday.
        if (c.LongDay4) {
            EXPECT_EQ(c.LongDay4, s.LongDayNames[4]);
        }
        EXPECT_EQ(c.LongMonth1, s.LongMonthNames[0]);
    }
}

// The translated patterns write what the system itself writes for its pictures.
TEST(FormatSettingsCreate, PatternsWriteAsTheSystemDoes) {
    // The fields run year, month, weekday, day, hour, minute, second: Thursday 5 January 2012 at
    // 13:04:05 and Saturday 9 November 2002 at 00:07:09. One-digit parts reveal a wrong leading
    // zero, and hours 13 and 0 tell a 12-hour clock from a 24-hour one.
    const SYSTEMTIME times[] = {{2012, 1, 4, 5, 13, 4, 5, 0}, {2002, 11, 6, 9, 0, 7, 9, 0}};
    // Finnish and Russian long dates take the month in another grammatical case,
    // which the settings do not carry.
    const std::pair<unsigned long, bool> locales[] = {
        {0x0400, true}, {0x0407, true},  {0x0409, true}, {0x040B, false},
        {0x0411, true}, {0x0419, false}, {0x0804, true}, {0x0C0A, true}};
    for (const auto& [locale, longDate] : locales) {
        const TFormatSettings s = TFormatSettings::Create(locale);
        for (const SYSTEMTIME& t : times) {
            SCOPED_TRACE(locale);
            const TDateTime v =
                EncodeDateTime(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, 0);
            wchar_t buf[128];
            ASSERT_GT(GetTimeFormatW(locale, 0, &t, nullptr, buf, 128), 0);
            EXPECT_EQ(buf, TimeToStr(v, s));
            ASSERT_GT(GetTimeFormatW(locale, TIME_NOSECONDS, &t, nullptr, buf, 128), 0);
            // The pattern t stands for the locale's short time; in the same way ddddd below is its
            // short date and dddddd its long one.
            EXPECT_EQ(buf, FormatDateTime(L"t", v, s));
            ASSERT_GT(GetDateFormatW(locale, DATE_SHORTDATE, &t, nullptr, buf, 128), 0);
            EXPECT_EQ(buf, FormatDateTime(L"ddddd", v, s));
            // Leaves out the long date only; the three checks above have run by now.
            if (!longDate) continue;
            ASSERT_GT(GetDateFormatW(locale, DATE_LONGDATE, &t, nullptr, buf, 128), 0);
            EXPECT_EQ(buf, FormatDateTime(L"dddddd", v, s));
        }
    }
}

TEST(FormatSettingsCreate, AnUnknownLocaleGivesDefaults) {
    const TFormatSettings s = TFormatSettings::Create(0x7FFF0000);
    EXPECT_EQ(L'/', s.DateSeparator);
    EXPECT_EQ(L':', s.TimeSeparator);
    EXPECT_EQ(L"hh:nn:ss", s.LongTimeFormat);
    EXPECT_EQ(L"m/d/yyyy", s.ShortDateFormat);
    EXPECT_EQ(L"AM", s.TimeAMString);
    EXPECT_EQ(L"Sunday", s.LongDayNames[0]);
    // Noon reads 12 without a marker, since the default long time has no AMPM.
    EXPECT_EQ(L"12:00:01", TimeToStr(EncodeTime(12, 0, 1, 0), s));
}

}  // namespace
