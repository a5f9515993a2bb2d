#pragma once
// Internal to the class library: what the form stream's reader and writer and
// the text form share.
#include <cstdint>
#include <string>

namespace filer {

// The value types of the binary form stream.
enum ValueType : unsigned char {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

// Filer flags of a component entry: a byte 0xF0 | flags before the class name.
constexpr unsigned char ffInherited = 1, ffChildPos = 2, ffInline = 4;

// Components inside components and lists inside lists, counted together.
constexpr int MaxNesting = 64;

// The 10-byte x87 extended format, little-endian, from and to long double.
// Exact where long double is the x87 type; rounded where it is a double.
void ExtendedToBytes(long double value, unsigned char out[10]);
long double ExtendedFromBytes(const unsigned char in[10]);

// Strict UTF-8: false on malformed input.
bool Utf8ToWide(const std::string& in, std::wstring& out);
std::string WideToUtf8(const std::wstring& in);

bool IsAscii(const std::wstring& s);

// [A-Za-z_][A-Za-z0-9_]*, with dots between such parts when dotted is set.
bool IsIdent(const std::string& s, bool dotted);

// ASCII case-insensitive comparison with a lower-case keyword ("object", "true").
bool SameWord(const std::string& word, const char* lowerKeyword);

}  // namespace filer
