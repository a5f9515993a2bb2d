// Format settings read from a Windows locale, and the global settings of the user's locale.
#include <windows.h>

#include "rtl/localepattern.h"
#include "rtl/sysutils.h"

namespace {

// The locale's text for one item, or fallback when the locale has none.
std::wstring LocaleText(LCID locale, LCTYPE type, const wchar_t* fallback) {
    const int n = GetLocaleInfoW(locale, type, nullptr, 0);
    if (n > 1) {
        std::wstring text(static_cast<std::size_t>(n), L'\0');
        const int got = GetLocaleInfoW(locale, type, &text[0], n);
        if (got > 1) {
            text.resize(static_cast<std::size_t>(got - 1));
            return text;
        }
    }
    return fallback;
}

}  // namespace

TFormatSettings TFormatSettings::Create(unsigned long locale) {
    const LCID l = static_cast<LCID>(locale);
    TFormatSettings s;
    const std::wstring dateSep = LocaleText(l, LOCALE_SDATE, L"/");
    const std::wstring timeSep = LocaleText(l, LOCALE_STIME, L":");
    s.DateSeparator = dateSep[0];
    s.TimeSeparator = timeSep[0];
    s.ShortDateFormat =
        rtl::TranslateDatePicture(LocaleText(l, LOCALE_SSHORTDATE, L"M/d/yyyy"), dateSep);
    // Punctuation in the long date is text ("d. MMMM"), not the date separator.
    s.LongDateFormat =
        rtl::TranslateDatePicture(LocaleText(l, LOCALE_SLONGDATE, L"dddd, MMMM d, yyyy"), L"");
    s.ShortTimeFormat =
        rtl::TranslateTimePicture(LocaleText(l, LOCALE_SSHORTTIME, L"HH:mm"), timeSep);
    s.LongTimeFormat =
        rtl::TranslateTimePicture(LocaleText(l, LOCALE_STIMEFORMAT, L"HH:mm:ss"), timeSep);
    s.TimeAMString = LocaleText(l, LOCALE_S1159, L"AM");
    s.TimePMString = LocaleText(l, LOCALE_S2359, L"PM");
    for (int i = 0; i < 12; ++i) {
        s.ShortMonthNames[i] =
            LocaleText(l, LOCALE_SABBREVMONTHNAME1 + i, rtl::EnglishShortMonths[i]);
        s.LongMonthNames[i] = LocaleText(l, LOCALE_SMONTHNAME1 + i, rtl::EnglishLongMonths[i]);
    }
    // Windows counts the days from Monday (1) to Sunday (7).
    for (int i = 0; i < 7; ++i) {
        const int w = (i + 6) % 7;
        s.ShortDayNames[i] = LocaleText(l, LOCALE_SABBREVDAYNAME1 + w, rtl::EnglishShortDays[i]);
        s.LongDayNames[i] = LocaleText(l, LOCALE_SDAYNAME1 + w, rtl::EnglishLongDays[i]);
    }
    return s;
}

TFormatSettings FormatSettings = TFormatSettings::Create();
