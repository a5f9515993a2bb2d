// Helpers shared by the form stream and the text form.
#include "vcl/filer.h"

#include <cmath>
#include <limits>

#include "rtl/sysstr.h"

namespace filer {

namespace {
// Converts between stored and in-memory forms: 10-byte extended numbers to and from long double,
// UTF-8 to and from UTF-16, plus tests on identifiers and keywords. The functions share no state,
// so they can be called in any order. The two directions differ in strictness: decoding UTF-8
// stops at the first malformed sequence, while encoding replaces what it cannot represent.
constexpr int ExtBias = 16383;
constexpr int ExtMantissaBits = 63;  // below the explicit integer bit
}  // namespace

// Splits the value into sign, biased exponent and 64-bit mantissa. For 1.0, frexp gives 0.5 and e
// = 1, so the exponent is 16383 (0x3FFF) and the mantissa 2^63. Zero keeps both at 0, and its sign
// survives because signbit is read first.
void ExtendedToBytes(long double value, unsigned char out[10]) {
    std::uint64_t mantissa = 0;
    unsigned exponent = 0;
    bool negative = std::signbit(value);
    if (std::isnan(value)) {
        exponent = 0x7FFF;
        mantissa = 0xC000000000000000ull;  // quiet NaN
    } else if (std::isinf(value)) {
        exponent = 0x7FFF;
        mantissa = 0x8000000000000000ull;
    } else if (value != 0) {
        long double magnitude = std::fabs(value);
        int e = 0;
        long double fraction = std::frexp(magnitude, &e);  // [0.5, 1) * 2^e
        // The format counts from a fraction in [1, 2), frexp from one in [0.5, 1), hence one less.
        int biased = e - 1 + ExtBias;
        if (biased >= 0x7FFF) {
            exponent = 0x7FFF;  // cannot happen with an 80-bit or 64-bit long double
            mantissa = 0x8000000000000000ull;
        } else if (biased <= 0) {
            // Denormal: value = mantissa * 2^(1 - bias - 63).
            mantissa =
                static_cast<std::uint64_t>(std::ldexp(magnitude, ExtBias - 1 + ExtMantissaBits));
        } else {
            exponent = static_cast<unsigned>(biased);
            // Scaling by 2^64 puts the leading 1 at bit 63, the explicit integer bit.
            mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        }
    }
    for (int k = 0; k < 8; ++k) out[k] = static_cast<unsigned char>(mantissa >> (8 * k));
    unsigned top = exponent | (negative ? 0x8000u : 0u);
    out[8] = static_cast<unsigned char>(top);
    out[9] = static_cast<unsigned char>(top >> 8);
}

long double ExtendedFromBytes(const unsigned char in[10]) {
    std::uint64_t mantissa = 0;
    for (int k = 7; k >= 0; --k) mantissa = (mantissa << 8) | in[k];
    unsigned top = in[8] | (static_cast<unsigned>(in[9]) << 8);
    bool negative = (top & 0x8000u) != 0;
    int exponent = static_cast<int>(top & 0x7FFFu);
    long double value;
    if (exponent == 0x7FFF) {
        // The shift drops the integer bit, so infinity is recognised with or without it; any other
        // bit set means NaN.
        value = (mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                     : std::numeric_limits<long double>::quiet_NaN();
    } else if (exponent == 0) {
        // Exponent 0 has the same scale as exponent 1; zero also comes through here.
        value = std::ldexp(static_cast<long double>(mantissa), 1 - ExtBias - ExtMantissaBits);
    } else {
        // The mantissa is read as an integer, so its 63 fraction bits are taken off the exponent:
        // 2^63 with exponent 16383 gives 2^63 * 2^-63 = 1.
        value =
            std::ldexp(static_cast<long double>(mantissa), exponent - ExtBias - ExtMantissaBits);
    }
    return negative ? -value : value;
}

// On failure, out holds what was decoded before the malformed sequence, not an empty string.
bool Utf8ToWide(const std::string& in, std::wstring& out) {
    out.clear();
    out.reserve(in.size());
    std::size_t k = 0;
    while (k < in.size()) {
        unsigned char c = static_cast<unsigned char>(in[k]);
        unsigned long cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // 0xC0 and 0xC1 are refused as lead bytes because they could only begin overlong
            // forms, so the check below needs no two-byte case.
            cp = c & 0x1F;
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            cp = c & 0x0F;
            extra = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            cp = c & 0x07;
            extra = 3;
        } else
            return false;
        // Keeps in[k + n] within the string; k is below the size here, so the subtraction cannot
        // wrap.
        if (in.size() - k - 1 < static_cast<std::size_t>(extra)) return false;
        for (int n = 1; n <= extra; ++n) {
            unsigned char cc = static_cast<unsigned char>(in[k + n]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are malformed.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        if (cp >= 0x10000) {
            // Leaves 20 bits, ten for each surrogate: U+1F600 becomes 0xF600, then 0xD83D and
            // 0xDE00.
            cp -= 0x10000;
            out += static_cast<wchar_t>(0xD800 + (cp >> 10));
            out += static_cast<wchar_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<wchar_t>(cp);
        }
        k += 1 + extra;
    }
    return true;
}

// Never fails, but a lone surrogate comes out as U+FFFD, so such a string does not survive a round
// trip.
std::string WideToUtf8(const std::wstring& in) {
    std::string out;
    for (std::size_t k = 0; k < in.size(); ++k) {
        unsigned long cp = static_cast<unsigned short>(in[k]);
        if (cp >= 0xD800 && cp <= 0xDBFF && k + 1 < in.size()) {
            unsigned long low = static_cast<unsigned short>(in[k + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                // The low half is already used up; without this it would be encoded again as a
                // lone surrogate.
                ++k;
            }
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;  // a lone surrogate
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

bool IsAscii(const std::wstring& s) {
    for (wchar_t c : s)
        if (static_cast<unsigned>(c) >= 0x80) return false;
    return true;
}

// partStart is true while the next character must begin a part. That refuses a leading digit or
// dot and "a..b" in the loop, and an empty string or a trailing dot at the return.
bool IsIdent(const std::string& s, bool dotted) {
    bool partStart = true;
    for (char c : s) {
        bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        bool digit = c >= '0' && c <= '9';
        if (c == '.' && dotted && !partStart) {
            partStart = true;
        } else if (alpha || (digit && !partStart)) {
            partStart = false;
        } else {
            return false;
        }
    }
    return !partStart;
}

// Only word is folded to lower case, so a capital in lowerKeyword could never match.
bool SameWord(const std::string& word, const char* lowerKeyword) {
    std::size_t k = 0;
    for (; k < word.size() && lowerKeyword[k]; ++k) {
        char x = word[k];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != lowerKeyword[k]) return false;
    }
    // Both must end together, or "tru" and "trues" would pass for "true".
    return k == word.size() && !lowerKeyword[k];
}

}  // namespace filer
