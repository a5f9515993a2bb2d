// FormatDateTime: Delphi-style patterns written with a set of format settings.
#include "rtl/datetime_split.h"
#include "rtl/localepattern.h"
#include "rtl/sysstr.h"
#include "rtl/sysutils.h"

namespace {

// t, tt, c, ddddd and dddddd expand to other patterns; a pattern that names
// itself stops here instead of recursing for ever.
constexpr int MaxNesting = 3;

// The value taken apart once, before writing. All fields stay 0 when the date is invalid, and a
// Month of 0 is what WriteMonth tests for.
struct TParts {
    int Year = 0, Month = 0, Day = 0, DayOfWeek = 0;
    int Hour = 0, Min = 0, Sec = 0, MSec = 0;
};

TParts PartsOf(TDateTime value) {
    TParts p;
    const rtl::TDaySplit s = rtl::SplitDateTime(value);
    if (!s.Valid) return p;
    const rtl::TCivilDate c = rtl::CivilFromDay(s.Day);
    p.Year = c.Year;
    p.Month = c.Month;
    p.Day = c.Day;
    p.DayOfWeek = rtl::DayOfWeek(s.Day);
    p.Hour = static_cast<int>(s.MSec / 3600000);
    p.Min = static_cast<int>(s.MSec / 60000 % 60);
    p.Sec = static_cast<int>(s.MSec / 1000 % 60);
    p.MSec = static_cast<int>(s.MSec % 1000);
    return p;
}

// Pads with zeros on the left but never cuts: 7 at width 2 gives "07", 12 at width 1 stays "12".
std::wstring Number(int value, std::size_t width) {
    std::wstring s = IntToStr(value);
    if (s.size() < width) s.insert(0, width - s.size(), L'0');
    return s;
}

// Folds A to Z only, so pattern letters are recognised the same way in every locale.
wchar_t Lower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c; }

// The word must be given in lower case, since only the text is folded. A text that ends too early
// does not match.
bool StartsWithNoCase(const std::wstring& s, std::size_t at, const wchar_t* word) {
    for (std::size_t k = 0; word[k]; ++k)
        if (at + k >= s.size() || Lower(s[at + k]) != word[k]) return false;
    return true;
}

// Settings may leave a name empty; the English one then stands in.
std::wstring NameOr(const std::wstring& name, const wchar_t* english) {
    return name.empty() ? std::wstring(english) : name;
}

// Expands one pattern into FOut. Patterns that stand for others call Write again, and these nested
// calls append to the same text. The settings are held by reference and must outlive the writer.
class TWriter {
public:
    TWriter(const TParts& parts, const TFormatSettings& settings)
        : FParts(parts), FSettings(settings) {}

    void Write(const std::wstring& format, int depth);
    const std::wstring& Text() const { return FOut; }

private:
    // Tells whether hours in this pattern are written on the twelve-hour clock.
    static bool HasHalfDayMarker(const std::wstring& format);
    // Counts the run of letter c (any case) at i, at most max long.
    static std::size_t Run(const std::wstring& format, std::size_t i, std::size_t max);

    void WriteDay(std::size_t n, int depth);
    void WriteMonth(std::size_t n);
    // am/pm, a/p or ampm at i; returns the characters used (1 for a plain 'a').
    std::size_t WriteHalfDay(const std::wstring& format, std::size_t i);

    const TParts FParts;
    const TFormatSettings& FSettings;
    std::wstring FOut;
};

bool TWriter::HasHalfDayMarker(const std::wstring& format) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        const wchar_t c = format[i];
        if (c == L'\'' || c == L'"') {
            const std::size_t end = format.find(c, i + 1);
            // An unclosed quote makes the rest plain text, so no marker can follow.
            if (end == std::wstring::npos) return false;
            i = end;
        } else if (StartsWithNoCase(format, i, L"am/pm") || StartsWithNoCase(format, i, L"a/p") ||
                   StartsWithNoCase(format, i, L"ampm")) {
            return true;
        }
    }
    return false;
}

// The caller guarantees that i is inside the format. Letters beyond max are left for the next step
// of Write: "yyyyy" is read as "yyyy" and then "y".
std::size_t TWriter::Run(const std::wstring& format, std::size_t i, std::size_t max) {
    const wchar_t c = Lower(format[i]);
    std::size_t n = 1;
    while (n < max && i + n < format.size() && Lower(format[i + n]) == c) ++n;
    return n;
}

// One or two letters give the number, three or four the day's name, five or six the short or long
// date pattern, expanded one level deeper.
void TWriter::WriteDay(std::size_t n, int depth) {
    const int w = FParts.DayOfWeek;
    if (n <= 2)
        FOut += Number(FParts.Day, n);
    else if (n == 3)
        FOut += NameOr(FSettings.ShortDayNames[w], rtl::EnglishShortDays[w]);
    else if (n == 4)
        FOut += NameOr(FSettings.LongDayNames[w], rtl::EnglishLongDays[w]);
    else
        Write(n == 5 ? FSettings.ShortDateFormat : FSettings.LongDateFormat, depth + 1);
}

void TWriter::WriteMonth(std::size_t n) {
    if (n <= 2) {
        FOut += Number(FParts.Month, n);
        return;
    }
    // Month 0 would index the name tables at -1.
    if (FParts.Month < 1) return;  // no valid date
    const int m = FParts.Month - 1;
    FOut += n == 3 ? NameOr(FSettings.ShortMonthNames[m], rtl::EnglishShortMonths[m])
                   : NameOr(FSettings.LongMonthNames[m], rtl::EnglishLongMonths[m]);
}

// Tries the markers in turn and falls back to copying the letter. The count returned tells Write
// how far to move on, and a count of 1 that it was plain text.
std::size_t TWriter::WriteHalfDay(const std::wstring& format, std::size_t i) {
    const bool am = FParts.Hour < 12;
    if (StartsWithNoCase(format, i, L"am/pm")) {
        // The marker itself supplies the text: for "AM/PM" the two characters at i are "AM", those
        // at i + 3 "PM".
        FOut.append(format, am ? i : i + 3, 2);  // in the letter case written
        return 5;
    }
    if (StartsWithNoCase(format, i, L"a/p")) {
        FOut += format[am ? i : i + 2];
        return 3;
    }
    if (StartsWithNoCase(format, i, L"ampm")) {
        FOut += am ? FSettings.TimeAMString : FSettings.TimePMString;
        return 4;
    }
    FOut += format[i];
    return 1;
}

void TWriter::Write(const std::wstring& format, int depth) {
    // The format itself runs at depth 0 and expansions at 1 to 3; anything deeper writes nothing,
    // which ends a ShortDateFormat of "ddddd" that names itself.
    if (depth > MaxNesting) return;
    // Looked up in advance because the marker usually comes after the hour. Each nested pattern
    // decides for itself.
    const bool twelveHour = HasHalfDayMarker(format);
    // m right after h or hh is the minute, even with plain text between ("hh:mm").
    bool afterHour = false;
    std::size_t i = 0;
    while (i < format.size()) {
        const wchar_t c = format[i];
        std::size_t n = 1;
        bool specifier = true, hour = false;
        switch (Lower(c)) {
        case L'\'':
        case L'"': {
            std::size_t end = format.find(c, i + 1);
            // An unclosed quote runs to the end. n then takes i one past the size, which still
            // ends the loop.
            if (end == std::wstring::npos) end = format.size();
            FOut.append(format, i + 1, end - i - 1);
            n = end - i + 1;
            specifier = false;
            break;
        }
        case L'd':
            n = Run(format, i, 6);
            WriteDay(n, depth);
            break;
        case L'm':
            n = Run(format, i, 4);
            // In "dd/mm hh:mm" the first mm follows the day and is the month, the second follows
            // the hour and is the minute. Three or four letters are always a month name.
            if (n <= 2 && afterHour)
                FOut += Number(FParts.Min, n);
            else
                WriteMonth(n);
            break;
        case L'y':
            n = Run(format, i, 4);
            // One or two letters give the last two digits, 2005 as "05"; three or four give the
            // full year.
            FOut += n <= 2 ? Number(FParts.Year % 100, 2) : Number(FParts.Year, 4);
            break;
        case L'h': {
            n = Run(format, i, 2);
            int h = FParts.Hour;
            // Hours 0 and 12 both show as 12, and 13 as 1.
            if (twelveHour && (h %= 12) == 0) h = 12;
            FOut += Number(h, n);
            hour = true;
            break;
        }
        case L'n':
            n = Run(format, i, 2);
            FOut += Number(FParts.Min, n);
            break;
        case L's':
            n = Run(format, i, 2);
            FOut += Number(FParts.Sec, n);
            break;
        case L'z':
            n = Run(format, i, 3);
            // Only zzz pads: 7 ms is "007" there, but "7" with z or zz.
            FOut += Number(FParts.MSec, n < 3 ? 1 : 3);
            break;
        case L't':
            n = Run(format, i, 2);
            Write(n == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat, depth + 1);
            break;
        case L'c':
            // Date and time are both written, even when the time is midnight.
            Write(FSettings.ShortDateFormat, depth + 1);
            FOut += L' ';
            Write(FSettings.LongTimeFormat, depth + 1);
            break;
        case L'a':
            n = WriteHalfDay(format, i);
            // A plain letter a counts as text, so it does not separate an hour from its minutes.
            specifier = n > 1;
            break;
        case L'/':
            // The slash and the colon stand for the separators in the settings, not for
            // themselves; to get them literally they must be quoted.
            FOut += FSettings.DateSeparator;
            specifier = false;
            break;
        case L':':
            FOut += FSettings.TimeSeparator;
            specifier = false;
            break;
        default:
            FOut += c;
            specifier = false;
            break;
        }
        // Only specifiers change the state, so separators and quoted text between hour and minute
        // do not matter. A minute clears it: in "h:mm mm" the second mm is the month.
        if (specifier) afterHour = hour;
        i += n;
    }
}

}  // namespace

// An empty format means "c", the short date and the long time. A value with no valid date does not
// throw; its numbers are written as zeros.
std::wstring FormatDateTime(const std::wstring& format, TDateTime value,
                            const TFormatSettings& settings) {
    TWriter writer(PartsOf(value), settings);
    writer.Write(format.empty() ? std::wstring(L"c") : format, 0);
    return writer.Text();
}

// The date part has no influence unless LongTimeFormat itself contains date letters.
std::wstring TimeToStr(TDateTime value, const TFormatSettings& settings) {
    return FormatDateTime(settings.LongTimeFormat, value, settings);
}
