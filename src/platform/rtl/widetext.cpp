// Trimming, lower-casing and searching UTF-16 text.
#include <windows.h>

#include "rtl/sysstr.h"

std::wstring Trim(const std::wstring& s) {
    std::size_t first = 0, last = s.size();
    // The bounds test comes first, so an all-blank text is not read past its end; the two ends
    // meet and the result is empty.
    while (first < last && s[first] <= L' ')
        ++first;
    while (last > first && s[last - 1] <= L' ')
        --last;
    return s.substr(first, last - first);
}

std::wstring AnsiLowerCase(const std::wstring& s) {
    std::wstring out = s;
    if (!out.empty())
        CharLowerBuffW(&out[0], static_cast<DWORD>(out.size()));
    return out;
}

std::size_t Pos(const std::wstring& sub, const std::wstring& s) {
    // find would report an empty sub at 0, which would come out as position 1.
    if (sub.empty())
        return 0;
    const std::size_t at = s.find(sub);
    return at == std::wstring::npos ? 0 : at + 1;
}
