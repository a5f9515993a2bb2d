// Conversion from UTF-16 to the ANSI code page (AnsiCodePage).
#include <windows.h>

#include <climits>

#include "rtl/sysstr.h"

// No default character of our own: the code page's own stands for what it lacks.
std::string WideToAnsi(const std::wstring& s) {
    if (s.empty() || s.size() > INT_MAX / 4)
        return {};
    const int len = static_cast<int>(s.size());
    const int n = WideCharToMultiByte(AnsiCodePage, 0, s.data(), len, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    const int got =
        WideCharToMultiByte(AnsiCodePage, 0, s.data(), len, &out[0], n, nullptr, nullptr);
    out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return out;
}
