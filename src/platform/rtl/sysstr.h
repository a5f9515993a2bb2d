#pragma once
// Run-time library: 8-bit (ANSI) and UTF-16 text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The ANSI code page: what GetACP reports at start. Tests may set another.
extern unsigned int AnsiCodePage;

// Conversions in AnsiCodePage with no flags and no default character.
std::wstring AnsiToWide(const std::string& s);
std::string WideToAnsi(const std::wstring& s);

// Decimal text of a number: "-42".
std::wstring IntToStr(std::int64_t value);
// The value with exactly `decimals` digits after the point, exactly rounded, a tie
// to the even digit, as printf's "%.*f" writes it: "0.12" for 0.125, "-0.00" for
// -0.001. Empty when the value is infinite or not a number.
std::wstring FloatToFixed(double value, int decimals);

// Removes every character up to U+0020 from both ends.
std::wstring Trim(const std::wstring& s);
// Lower case by the system's case mapping (CharLowerBuffW).
std::wstring AnsiLowerCase(const std::wstring& s);
// 1-based position of the first occurrence of sub in s, 0 when absent or sub is empty.
std::size_t Pos(const std::wstring& sub, const std::wstring& s);

// Zero-terminated character buffers of the run-time library. StrAlloc gives
// size usable bytes plus one more for a terminator, all zero; StrDispose frees
// one (and does nothing for null).
char* StrAlloc(std::size_t size);
void StrDispose(char* buffer);

// Owns one such buffer.
struct TStrDisposer {
    void operator()(char* buffer) const { StrDispose(buffer); }
};
using TStrBuffer = std::unique_ptr<char, TStrDisposer>;
