// Translation of Windows date and time pictures into FormatDateTime patterns.
#include "rtl/localepattern.h"

namespace rtl {

namespace {

// Only ASCII letters count, so accented or East Asian characters in a picture are plain text and
// need no quotes.
bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

// Characters FormatDateTime would not copy as they stand.
bool NeedsQuotes(wchar_t c) { return IsAsciiLetter(c) || c == L'/' || c == L':'; }

// Appends literal text so that FormatDateTime copies it unchanged.
void AppendLiteral(std::wstring& out, const std::wstring& text) {
    // Gathers neighbouring characters that need quotes, so "de" comes out as one quoted piece and
    // not letter by letter.
    std::wstring run;
    auto flush = [&] {
        if (run.empty()) return;
        out += L'\'';
        out += run;
        out += L'\'';
        run.clear();
    };
    for (wchar_t c : text) {
        if (c == L'\'') {
            // The open run is written first to keep the order. An apostrophe cannot stand inside
            // single quotes, so it goes between double quotes, and a double quote between single
            // ones.
            flush();
            out += L"\"'\"";
        } else if (c == L'"') {
            flush();
            out += L"'\"'";
        } else if (NeedsQuotes(c)) {
            run += c;
        } else {
            flush();
            out += c;
        }
    }
    flush();
}

// Walks a picture: quoted text and plain characters go to literal; runs of one
// letter go to onRun(letter, count, piece), which returns false for a letter it does
// not know (kept as literal text).
template <typename OnRun>
std::wstring Translate(const std::wstring& picture, const std::wstring& separator,
                       wchar_t separatorMark, OnRun onRun) {
    // Text waits in literal and must be flushed before each specifier or separator mark and once
    // at the end, or it would move or be lost. In the date picture "d 'de' MMMM", " de " waits
    // until the M run and then goes out with its letters quoted, giving "d 'de' mmmm".
    std::wstring out, literal;
    auto flush = [&] {
        AppendLiteral(out, literal);
        literal.clear();
    };
    std::size_t i = 0;
    const std::size_t n = picture.size();
    while (i < n) {
        const wchar_t c = picture[i];
        if (c == L'\'') {
            if (i + 1 < n && picture[i + 1] == L'\'') {  // '' is one quote
                literal += L'\'';
                i += 2;
                continue;
            }
            ++i;
            // Inside quotes, letters and separators are copied without being interpreted. If the
            // closing quote is missing, the rest of the picture is text.
            while (i < n) {
                if (picture[i] == L'\'') {
                    if (i + 1 < n && picture[i + 1] == L'\'') {
                        literal += L'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += picture[i++];
            }
        } else if (!separator.empty() && picture.compare(i, separator.size(), separator) == 0) {
            // Matched ahead of the letter test and at full length, so a separator of several
            // characters, or one starting with a letter, becomes a single mark. An empty one must
            // skip this branch: it would match everywhere and never advance i.
            flush();
            out += separatorMark;
            i += separator.size();
        } else if (IsAsciiLetter(c)) {
            std::size_t count = 1;
            while (i + count < n && picture[i + count] == c) ++count;
            std::wstring piece;
            if (onRun(c, count, piece)) {
                // A known run may leave piece empty, as the era does; the pending text is still
                // written.
                flush();
                out += piece;
            } else {
                literal.append(count, c);
            }
            i += count;
        } else {
            literal += c;
            ++i;
        }
    }
    flush();
    return out;
}

}  // namespace

const wchar_t* const EnglishShortMonths[12] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                               L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
const wchar_t* const EnglishLongMonths[12] = {L"January",   L"February", L"March",    L"April",
                                              L"May",       L"June",     L"July",     L"August",
                                              L"September", L"October",  L"November", L"December"};
// Sunday comes first here but last in Windows; TFormatSettings::Create pairs them with (i + 6) %
// 7, so index 0 takes Windows offset 6.
const wchar_t* const EnglishShortDays[7] = {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"};
const wchar_t* const EnglishLongDays[7] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                           L"Thursday", L"Friday", L"Saturday"};

std::wstring TranslateDatePicture(const std::wstring& picture, const std::wstring& separator) {
    return Translate(picture, separator, L'/',
                     [](wchar_t c, std::size_t count, std::wstring& piece) {
                         switch (c) {
                         case L'd':
                         case L'D':
                             // Longer runs are cut to four letters, the longest day pattern there
                             // is.
                             piece.assign(count > 4 ? 4 : count, L'd');
                             return true;
                         case L'M':
                         case L'm':
                             piece.assign(count > 4 ? 4 : count, L'm');
                             return true;
                         case L'y':
                         case L'Y':
                             piece = count <= 2 ? L"yy" : L"yyyy";
                             return true;
                         case L'g':
                         case L'G':
                             return true;  // the era: not shown
                         default:
                             return false;
                         }
                     });
}

// Both h and H become h, so only the AMPM marker still tells a 12-hour picture from a 24-hour one.
// The two flags record whether a marker is due and whether it came: "h:mm" becomes "h:nn AMPM",
// "H:mm" just "h:nn".
std::wstring TranslateTimePicture(const std::wstring& picture, const std::wstring& separator) {
    bool twelveHour = false, marker = false;
    std::wstring out =
        Translate(picture, separator, L':', [&](wchar_t c, std::size_t count, std::wstring& piece) {
            switch (c) {
            case L'h':
                twelveHour = true;
                [[fallthrough]];
            case L'H':
                piece = count == 1 ? L"h" : L"hh";
                return true;
            case L'm':
            case L'M':
                // Minutes are n because m means the month in these patterns.
                piece = count == 1 ? L"n" : L"nn";
                return true;
            case L's':
            case L'S':
                piece = count == 1 ? L"s" : L"ss";
                return true;
            case L't':
            case L'T':
                marker = true;
                piece = L"AMPM";
                return true;
            default:
                return false;
            }
        });
    // Added after Translate has returned, so it stays a specifier and is not quoted.
    if (twelveHour && !marker) out += L" AMPM";
    return out;
}

}  // namespace rtl
