// 8-bit (ANSI) and UTF-16 text: the ANSI code page and conversions in it,
// trimming, lower-casing and searching, zero-terminated character buffers.
#include <windows.h>

#include <climits>
#include <new>

#include "rtl/sysstr.h"

// ---- The ANSI code page -------------------------------------------------------

unsigned int AnsiCodePage = GetACP();

// Converts by length, so embedded NULs stay; a failing conversion (an unknown
// code page) gives an empty text.
std::wstring AnsiToWide(const std::string& s) {
    if (s.empty() || s.size() > INT_MAX) return {};
    const int len = static_cast<int>(s.size());
    const int n = MultiByteToWideChar(AnsiCodePage, 0, s.data(), len, nullptr, 0);
    if (n <= 0) return {};
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    const int got = MultiByteToWideChar(AnsiCodePage, 0, s.data(), len, &out[0], n);
    out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return out;
}

// No default character of our own: the code page's own stands for what it lacks.
std::string WideToAnsi(const std::wstring& s) {
    if (s.empty() || s.size() > INT_MAX / 4) return {};
    const int len = static_cast<int>(s.size());
    const int n = WideCharToMultiByte(AnsiCodePage, 0, s.data(), len, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    const int got =
        WideCharToMultiByte(AnsiCodePage, 0, s.data(), len, &out[0], n, nullptr, nullptr);
    out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return out;
}

// ---- UTF-16 text ----------------------------------------------------------------

std::wstring Trim(const std::wstring& s) {
    std::size_t first = 0, last = s.size();
    while (first < last && s[first] <= L' ') ++first;
    while (last > first && s[last - 1] <= L' ') --last;
    return s.substr(first, last - first);
}

std::wstring AnsiLowerCase(const std::wstring& s) {
    std::wstring out = s;
    if (!out.empty()) CharLowerBuffW(&out[0], static_cast<DWORD>(out.size()));
    return out;
}

std::size_t Pos(const std::wstring& sub, const std::wstring& s) {
    if (sub.empty()) return 0;
    const std::size_t at = s.find(sub);
    return at == std::wstring::npos ? 0 : at + 1;
}

// ---- Zero-terminated character buffers --------------------------------------------

// Room for size bytes and the terminator, all zero.
char* StrAlloc(std::size_t size) {
    if (size == static_cast<std::size_t>(-1)) throw std::bad_alloc();
    return new char[size + 1]();
}

void StrDispose(char* buffer) { delete[] buffer; }
