// The ANSI code page of the process and conversion from it to UTF-16.
#include <windows.h>

#include <climits>

#include "rtl/sysstr.h"

unsigned int AnsiCodePage = GetACP();

// Converts by length, so embedded NULs stay; a failing conversion (an unknown
// code page) gives an empty text.
std::wstring AnsiToWide(const std::string& s) {
    if (s.empty() || s.size() > INT_MAX)
        return {};
    const int len = static_cast<int>(s.size());
    const int n = MultiByteToWideChar(AnsiCodePage, 0, s.data(), len, nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    const int got = MultiByteToWideChar(AnsiCodePage, 0, s.data(), len, &out[0], n);
    out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return out;
}
