// Numbers as text, without the C library's printf: it would add its formatter
// (about 25 KB with the decimal conversion) to the executable.
#include <cmath>
#include <cstdint>
#include <vector>

#include "rtl/sysstr.h"

namespace {

// A natural number in base 2^32, lowest limb first, no zero limbs on top.
using Limbs = std::vector<std::uint32_t>;

// Restores the rule that the top limb is not zero, which leaves the empty vector as the one form
// of zero; Digits ends its loop on that.
void Trim(Limbs& n) {
    while (!n.empty() && n.back() == 0) n.pop_back();
}

void MulAdd(Limbs& n, std::uint32_t factor, std::uint32_t add) {
    std::uint64_t carry = add;
    for (std::uint32_t& limb : n) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry below 2^32 stays under 2^64.
        carry += std::uint64_t(limb) * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry) n.push_back(static_cast<std::uint32_t>(carry));
}

// Divides in place; gives the remainder.
std::uint32_t DivMod(Limbs& n, std::uint32_t divisor) {
    std::uint64_t rest = 0;
    // Long division from the top limb down. rest stays below divisor, so each partial quotient
    // fits in 32 bits.
    for (std::size_t i = n.size(); i-- > 0;) {
        const std::uint64_t cur = (rest << 32) | n[i];
        n[i] = static_cast<std::uint32_t>(cur / divisor);
        rest = cur % divisor;
    }
    Trim(n);
    return static_cast<std::uint32_t>(rest);
}

bool Bit(const Limbs& n, std::size_t i) {
    return i / 32 < n.size() && ((n[i / 32] >> (i % 32)) & 1u);
}

bool AnyBitBelow(const Limbs& n, std::size_t i) {
    for (std::size_t limb = 0; limb * 32 < i && limb < n.size(); ++limb) {
        const std::size_t bits = i - limb * 32;
        // A shift by 32 would be undefined, hence the full mask for whole limbs. For i = 40, limb
        // 0 is tested whole and limb 1 with 0xFF.
        const std::uint32_t mask = bits >= 32 ? ~0u : (1u << bits) - 1;
        if (n[limb] & mask) return true;
    }
    return false;
}

void ShiftLeft(Limbs& n, std::size_t bits) {
    // Zero has to stay empty; inserted limbs would give it zero limbs on top.
    if (n.empty()) return;
    n.insert(n.begin(), bits / 32, 0u);
    if (bits % 32) MulAdd(n, 1u << (bits % 32), 0);
}

void ShiftRight(Limbs& n, std::size_t bits) {
    const std::size_t limbs = bits / 32, rest = bits % 32;
    if (limbs >= n.size()) {
        n.clear();
        return;
    }
    n.erase(n.begin(), n.begin() + static_cast<std::ptrdiff_t>(limbs));
    if (rest) {
        // Runs upwards because each limb takes its high bits from the next one, which must not be
        // shifted yet. With rest at 0 the shift by 32 - rest would be undefined.
        for (std::size_t i = 0; i < n.size(); ++i) {
            const std::uint32_t high = i + 1 < n.size() ? n[i + 1] << (32 - rest) : 0;
            n[i] = (n[i] >> rest) | high;
        }
    }
    Trim(n);
}

// Decimal digits of n, most significant first; empty for zero.
std::wstring Digits(Limbs n) {
    std::wstring s;
    while (!n.empty()) s.insert(s.begin(), static_cast<wchar_t>(L'0' + DivMod(n, 10)));
    return s;
}

}  // namespace

std::wstring IntToStr(std::int64_t value) {
    // Negated as unsigned, since the lowest int64 value has no positive counterpart in the signed
    // type.
    std::uint64_t rest =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    wchar_t text[24];
    wchar_t* p = text + 24;
    // Runs at least once, so 0 gives "0".
    do {
        *--p = static_cast<wchar_t>(L'0' + rest % 10);
        rest /= 10;
    } while (rest);
    if (value < 0) *--p = L'-';
    return std::wstring(p, text + 24);
}

std::wstring FloatToFixed(double value, int decimals) {
    if (!std::isfinite(value)) return L"";
    if (decimals < 0) decimals = 0;
    // |value| = mantissa * 2^(exponent - 53), exactly.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    Limbs n{static_cast<std::uint32_t>(mantissa), static_cast<std::uint32_t>(mantissa >> 32)};
    Trim(n);
    // |value| * 10^decimals = mantissa * 5^decimals * 2^(exponent - 53 + decimals)
    for (int i = 0; i < decimals; ++i) MulAdd(n, 5, 0);
    const long shift = long(exponent) - 53 + decimals;
    if (shift >= 0) {
        ShiftLeft(n, static_cast<std::size_t>(shift));
    } else {
        // To the nearest integer, a tie to the even one.
        const auto bits = static_cast<std::size_t>(-shift);
        // Both are read before ShiftRight drops these bits. 0.125 with two decimals is 12.5 here:
        // half is set, nothing lies below it, and the even 12 stays. 0.375 gives 37.5, and the odd
        // 37 goes up to 38.
        const bool half = Bit(n, bits - 1), aboveHalf = half && AnyBitBelow(n, bits - 1);
        ShiftRight(n, bits);
        if (aboveHalf || (half && Bit(n, 0))) MulAdd(n, 1, 1);
    }
    std::wstring digits = Digits(n);
    const auto fractionDigits = static_cast<std::size_t>(decimals);
    // Pads until one digit stands before the point: 0.05 with two decimals goes from "5" to "005"
    // to "0.05". Zero starts from an empty text and fills up the same way.
    if (digits.size() <= fractionDigits) digits.insert(0, fractionDigits + 1 - digits.size(), L'0');
    if (fractionDigits > 0) digits.insert(digits.size() - fractionDigits, 1, L'.');
    // signbit also sees the sign of -0.0, which value < 0 would miss.
    if (std::signbit(value)) digits.insert(0, 1, L'-');
    return digits;
}
