// 8-bit and UTF-16 text: code page conversions, trimming, case, search, buffers, OS errors.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <exception>
#include <type_traits>

#include "restore.h"
#include "rtl/sysstr.h"
#include "rtl/sysutils.h"

namespace {

TEST(AnsiText, StartsWithTheSystemCodePage) { EXPECT_EQ(GetACP(), AnsiCodePage); }

TEST(AnsiText, DoubleByteCharacterIsOneUnitInCodePage932) {
    // The conversions follow this global, so it is switched for the scope of this test only and
    // then put back for the others.
    const zbtest::ScopedRestore<unsigned int> cp(AnsiCodePage, 932);
    const std::string bytes = "\x82\xA0www.example.com";
    const std::wstring text = AnsiToWide(bytes);
    // Two bytes for the kana and 15 for the address make 17 bytes but 16 units, so the address
    // starts at position 2.
    ASSERT_EQ(16u, text.size());
    EXPECT_EQ(L'\u3042', text[0]);  // hiragana a
    EXPECT_EQ(2u, Pos(L"www.example.com", text));
    EXPECT_EQ(bytes, WideToAnsi(text));
}

TEST(AnsiText, HighBytesOfCodePage1252RoundTrip) {
    const zbtest::ScopedRestore<unsigned int> cp(AnsiCodePage, 1252);
    std::string bytes;
    // An int counter can reach 256 and end the loop; an 8-bit char could not.
    for (int b = 128; b < 256; ++b) bytes += static_cast<char>(b);
    const std::wstring text = AnsiToWide(bytes);
    ASSERT_EQ(128u, text.size());
    EXPECT_EQ(L'\u20AC', text[0]);     // 0x80: euro sign
    // The text starts at byte 0x80, so index 0x64 holds byte 0xE4.
    EXPECT_EQ(L'\u00E4', text[0x64]);  // 0xE4: a umlaut
    EXPECT_EQ(bytes, WideToAnsi(text));
    EXPECT_EQ("?", WideToAnsi(L"\u3042")) << "the code page's own default character";
}

TEST(AnsiText, ConvertsByLengthAndFailsQuietly) {
    // The explicit length keeps what follows the NUL, which building from the plain literal would
    // cut off.
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(std::wstring(L"a\0b", 3), AnsiToWide(withNul));
    EXPECT_EQ(withNul, WideToAnsi(std::wstring(L"a\0b", 3)));
    EXPECT_EQ(L"", AnsiToWide(""));
    EXPECT_EQ("", WideToAnsi(L""));
    const zbtest::ScopedRestore<unsigned int> cp(AnsiCodePage, 12345);  // no such code page
    EXPECT_EQ(L"", AnsiToWide("abc"));
    EXPECT_EQ("", WideToAnsi(L"abc"));
}

TEST(WideText, TrimRemovesSpacesAndControlCharacters) {
    // Everything up to and including U+0020 goes from both ends, NUL too, while a space inside
    // stays: the five characters NUL, x, space, y, NUL leave "x y".
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"  MozillaWindowClass  ", L"MozillaWindowClass"},
        {L"\t\r\n\x01\x1F IEFrame \x7F", L"IEFrame \x7F"},  // DEL is above U+0020
        {std::wstring(L"\0x y\0", 5), L"x y"},
        {L"\u00A0x\u3000", L"\u00A0x\u3000"},  // other spaces stay
        {L" \t ", L""},
        {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, Trim(c.first));
}

TEST(WideText, LowerCaseUsesTheSystemMapping) {
    // The mapping goes by length, so a letter behind a NUL is lowered too.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"MozillaWindowClass", L"mozillawindowclass"},
        {L"\u00C4\u00D6\u00DC \u00C0\u00C9", L"\u00E4\u00F6\u00FC \u00E0\u00E9"},
        {L"\u0391\u0392\u0393 \u0416", L"\u03B1\u03B2\u03B3 \u0436"},
        {std::wstring(L"A\0B", 3), std::wstring(L"a\0b", 3)},
        {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, AnsiLowerCase(c.first));
}

TEST(WideText, PosIsOneBasedAndExact) {
    struct Case {
        const wchar_t *Sub, *Text;
        std::size_t Want;
    };
    const Case cases[] = {
        {L"youtube.com", L"\"http://www.youtube.com/\"", 13},
        {L"abc", L"abc", 1},
        {L"B", L"abc", 0},
        {L"abcd", L"abc", 0},
        {L"", L"abc", 0},
        {L"a", L"", 0},
        {L"c", L"abcabc", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Want, Pos(c.Sub, c.Text)) << c.Sub << " in " << c.Text;
}

TEST(StrBuffer, HasRoomForSizeBytesAndATerminator) {
    for (std::size_t size : {0u, 1u, 1024u}) {
        char* p = StrAlloc(size);
        ASSERT_NE(nullptr, p);
        // The loop runs through index size and so checks the terminator's byte as well. The fill
        // below stops just short of that byte, which is where strlen must find the end.
        for (std::size_t i = 0; i <= size; ++i) ASSERT_EQ('\0', p[i]);
        std::memset(p, 'x', size);
        EXPECT_EQ(size, std::strlen(p));
        StrDispose(p);
    }
    StrDispose(nullptr);
}

TEST(OSError, CarriesTheCodeAndTheSystemText) {
    static_assert(std::is_base_of<Exception, EOSError>::value, "");
    // A handler for std::exception does not catch these errors; callers have to catch Exception.
    static_assert(!std::is_base_of<std::exception, Exception>::value, "");
    wchar_t system[256] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   ERROR_FILE_NOT_FOUND, 0, system, 256, nullptr);
    // The system's text ends in a line break that the raised message does not carry, so trailing
    // characters up to the space are removed before comparing.
    std::wstring want = system;
    while (!want.empty() && want.back() <= L' ') want.pop_back();
    ASSERT_FALSE(want.empty());

    // Set directly before the call, because an API call in between could overwrite the thread's
    // last error.
    SetLastError(ERROR_FILE_NOT_FOUND);
    try {
        RaiseLastOSError(L"Opening the log");
        FAIL() << "no exception";
    } catch (const EOSError& e) {
        EXPECT_EQ(static_cast<unsigned long>(ERROR_FILE_NOT_FOUND), e.ErrorCode());
        EXPECT_EQ(L"Opening the log: " + want, e.Message());
    }
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_THROW(RaiseLastOSError(), EOSError);
    SetLastError(0x2FFFFFFF);  // no text for it
    try {
        RaiseLastOSError();
    } catch (const EOSError& e) {
        EXPECT_FALSE(e.Message().empty());
        EXPECT_EQ(0x2FFFFFFFul, e.ErrorCode());
    }
}

}  // namespace
