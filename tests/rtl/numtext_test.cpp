// Numbers as text: IntToStr, and FloatToFixed against the C library's "%.*f".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <limits>
#include <random>
#include <string>

#include "rtl/sysstr.h"

namespace {

TEST(NumberText, IntToStrWritesDecimalDigits) {
    struct Case {
        std::int64_t value;
        const wchar_t* text;
    };
    // The smallest value has no positive counterpart in 64 bits, so its digits cannot come from
    // simply negating it.
    const Case cases[] = {{0, L"0"},
                          {7, L"7"},
                          {-42, L"-42"},
                          {1000000, L"1000000"},
                          {std::numeric_limits<std::int64_t>::max(), L"9223372036854775807"},
                          {std::numeric_limits<std::int64_t>::min(), L"-9223372036854775808"}};
    for (const Case& c : cases) EXPECT_EQ(IntToStr(c.value), c.text) << c.text;
}

TEST(NumberText, FloatToFixedRoundsExactlyWithTiesToEven) {
    struct Case {
        double value;
        int decimals;
        const wchar_t* text;
    };
    // 0.125 and 0.375 are exact in binary and so true ties at two decimals: they go to the even
    // digit, 0.12 and 0.38. 1.005 is stored slightly below its decimal spelling, so it is no tie
    // and gives 1.00. The sign survives rounding to zero, and -1 decimals counts as 0.
    const Case cases[] = {{0, 0, L"0"},
                          {0, 2, L"0.00"},
                          {-0.0, 2, L"-0.00"},
                          {-0.001, 2, L"-0.00"},
                          {0.125, 2, L"0.12"},
                          {0.375, 2, L"0.38"},
                          {2.5, 0, L"2"},
                          {3.5, 0, L"4"},
                          {-2.5, 0, L"-2"},
                          {1.005, 2, L"1.00"},
                          {0.1, 20, L"0.10000000000000000555"},
                          {123.456, -1, L"123"},
                          {1e23, 0, L"99999999999999991611392"},
                          {5e-324, 3, L"0.000"},
                          {std::ldexp(1.0, -20), 20, L"0.00000095367431640625"}};
    for (const Case& c : cases) EXPECT_EQ(FloatToFixed(c.value, c.decimals), c.text) << c.text;
    EXPECT_EQ(FloatToFixed(std::numeric_limits<double>::infinity(), 2), L"");
    EXPECT_EQ(FloatToFixed(std::nan(""), 2), L"");
}

TEST(NumberText, FloatToFixedWritesWhatPrintfWrites) {
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> nearby(-1000, 1000);
    // The longest result has 309 digits, a sign, a point and 24 decimals, 335 characters in all,
    // which fits with room to spare.
    std::vector<wchar_t> buffer(2048);
    for (int i = 0; i < 20000; ++i) {
        double value = nearby(random);
        if (i % 2) {  // any finite double, tiny or huge
            // Random bits spread over the whole range of exponents, which the uniform range above
            // would hardly reach.
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
            // Infinities and NaN are skipped, because FloatToFixed gives empty text where printf
            // writes a word.
            if (!std::isfinite(value)) continue;
        }
        const int decimals = static_cast<int>(random() % 25);
        const int n = std::swprintf(buffer.data(), buffer.size(), L"%.*f", decimals, value);
        ASSERT_GT(n, 0);
        ASSERT_EQ(FloatToFixed(value, decimals), std::wstring(buffer.data(), std::size_t(n)))
            << value << " with " << decimals << " decimals";
    }
}

}  // namespace
