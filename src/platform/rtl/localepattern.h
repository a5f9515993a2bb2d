#pragma once
// Internal: Windows locale pictures (GetLocaleInfoW) turned into FormatDateTime patterns.
#include <string>

namespace rtl {

// "d.M.yyyy" with separator "." -> "d/m/yyyy": d..dddd stay, M..MMMM become
// m..mmmm, y/yy -> yy, longer -> yyyy, the era (g) is dropped, the locale's
// separator becomes '/', and other text is kept (quoted where it would read as
// a specifier).
std::wstring TranslateDatePicture(const std::wstring& picture, const std::wstring& separator);

// "HH:mm:ss" -> "hh:nn:ss", "h:mm:ss tt" -> "h:nn:ss AMPM": H/h -> h, HH/hh -> hh,
// m/mm -> n/nn, s/ss stay, t/tt -> AMPM (a 12-hour picture without one gets
// " AMPM" at its end), the locale's separator becomes ':'.
std::wstring TranslateTimePicture(const std::wstring& picture, const std::wstring& separator);

// English names (index 0: January, Sunday): the stand-ins for names left empty.
extern const wchar_t* const EnglishShortMonths[12];
extern const wchar_t* const EnglishLongMonths[12];
extern const wchar_t* const EnglishShortDays[7];
extern const wchar_t* const EnglishLongDays[7];

}  // namespace rtl
