// Broken form streams and form texts fail with an EReadError that says what
// and where; nothing crashes or reads past the end.
#include <gtest/gtest.h>

#include "vcl/classes.h"

namespace {

// Feeds damaged streams to ReadFormStream and damaged texts to ParseFormText and checks that the
// refusal is an EReadError naming the place. The byte helpers build streams by hand, since the
// text parser could not produce the broken ones, and ReadErrorOf turns a failing call into its
// message. Further tests pin the nesting limit on the reading and writing sides and sweep a good
// stream with cuts and changed bytes.
std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// The message of the EReadError that f raises; fails the test if there is none.
template <class F>
std::string ReadErrorOf(F f) {
    // Only EReadError is caught; any other exception leaves this function and fails the test.
    try {
        f();
    } catch (const EReadError& e) {
        return Narrow(e.Message());
    }
    // ADD_FAILURE records the failure and carries on, which a function returning a value needs:
    // the fatal gtest macros require a void function.
    ADD_FAILURE() << "no EReadError";
    return "";
}

// The length is passed because the bytes may hold zeros, where a plain conversion from const char*
// would stop.
std::string S(const char* bytes, std::size_t n) { return std::string(bytes, n); }

// The root entry "TPF0", class T, name X, then a property P whose value follows.
std::string WithValue(const std::string& value) { return S("TPF0\x01T\x01X\x01P", 10) + value; }

// Each 0x01 opens a list inside the one before, and the same number of zeros closes them. The last
// two zeros end the root's properties and its children. The first list sits at byte 10, so in
// Nested(64) the one too many is at 10 + 63 = 73, the offset the table expects.
std::string Nested(int levels) {
    std::string s = WithValue("");
    for (int k = 0; k < levels; ++k) s += '\x01';
    s.append(static_cast<std::size_t>(levels), '\0');
    return s + S("\0\0", 2);
}

}  // namespace

TEST(StreamMalformed, EachFaultIsNamedWithItsOffset) {
    struct Case {
        std::string bytes;
        // WithValue puts the value's type byte at offset 10, so an unknown type is reported at 10
        // and a cut or overlong payload at 11. The length after type 0x12 counts two-byte
        // characters: 0x80000000 of them are 4294967296 bytes, a product that would wrap to 0 in
        // 32 bits and pass the check against the stream's end.
        const char* message;
    } cases[] = {
        {"", "at byte 0: not a form stream"},
        {"TPF", "at byte 0: not a form stream"},
        {S("TPF1\x01T\x01X\0\0", 10), "at byte 0: not a form stream"},
        {"TPF0", "at byte 4: unexpected end of the stream"},
        {S("TPF0\0\0\0", 7), "at byte 4: empty class name"},
        {"TPF0\x05TFo", "at byte 4: length 5 runs past the end of the stream"},
        {"TPF0\x01T\x01X", "at byte 8: unexpected end of the stream"},
        {WithValue("\x33"), "at byte 10: unknown value type 0x33"},
        {WithValue("\x16"), "at byte 10: unknown value type 0x16"},
        {WithValue("\x04\x01\x02"), "at byte 11: unexpected end of the stream"},
        {WithValue("\x05\x01\x02\x03"), "at byte 11: unexpected end of the stream"},
        {WithValue("\x06\x09"
                   "abc"),
         "at byte 11: length 9 runs past the end of the stream"},
        {WithValue("\x0C\xFF\xFF\xFF\xFF"
                   "abc"),
         "at byte 11: length 4294967295 runs past"},
        {WithValue(S("\x12\x00\x00\x00\x80", 5)), "at byte 11: length 4294967296 runs past"},
        {WithValue(S("\x0A\x10\x00\x00\x00"
                     "abc",
                     8)),
         "at byte 11: length 16 runs past"},
        {WithValue(S("\x14\x02\x00\x00\x00\xC3\x28", 7)), "at byte 10: malformed UTF-8 text"},
        {WithValue("\x0B\x01"
                   "a"),
         "at byte 13: unexpected end of the stream"},
        {WithValue("\x01\x02\x01"), "at byte 13: unexpected end of the stream"},
        {WithValue("\x0E\x02\x01\x02"), "at byte 13: collection item expected"},
        {WithValue("\x02\x01"), "at byte 12: unexpected end of the stream"},
        {WithValue(S("\x02\x01\0", 3)), "at byte 13: unexpected end of the stream"},
        {"TPF0\xF1\x01T\x01X", "at byte 4: inherited and inline components are not supported"},
        {"TPF0\xF4\x01T\x01X", "at byte 4: inherited and inline components are not supported"},
        {"TPF0\xF8\x01T\x01X", "at byte 4: unknown filer flags 0x08"},
        {"TPF0\xF2\x06\x01x\x01T\x01X", "at byte 5: integer child position expected"},
        {Nested(64), "at byte 73: nesting deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        std::string message = ReadErrorOf([&] { ReadFormStream(c.bytes); });
        // The table may hold only the beginning of the explanation, so it is searched for; the
        // next check pins the common prefix to the start.
        EXPECT_NE(std::string::npos, message.find(c.message)) << message;
        EXPECT_EQ(0u, message.find("Stream read error at byte ")) << message;
    }
}

TEST(StreamMalformed, NestingLimitIsTheSameForReaderAndWriter) {
    // The root is one level, each list another: 63 lists fit, 64 do not.
    EXPECT_EQ(Nested(63), WriteFormStream(ReadFormStream(Nested(63))));
    // Components count the same way: 64 levels in all are fine, 65 are not.
    TStoredComponent root;
    root.className = "T";
    TStoredComponent* c = &root;
    // Starts at 1 because the root is already the first level; the loop leaves c on level 64.
    for (int k = 1; k < 64; ++k) {
        c->children.emplace_back();
        // Each level has a single child and c moves into it at once, so no later emplace_back can
        // move the component c points to.
        c = &c->children.back();
        // A class name is needed at each level, as the reader refuses an empty one.
        c->className = "T";
    }
    std::string deepest = WriteFormStream(root);
    EXPECT_EQ(deepest, WriteFormStream(ReadFormStream(deepest)));
    c->children.emplace_back();
    c->children.back().className = "T";
    // The tree is at fault here and no stream exists yet, so the writer raises EConvertError, not
    // the reader's EReadError.
    EXPECT_THROW(WriteFormStream(root), EConvertError);
}

TEST(StreamMalformed, EveryTruncationAndEveryByteChangeFailsCleanly) {
    const char* text = R"(object Form1: TForm1
  A = -70000
  B = 'text'#10
  C = 2.5
  D = [x, y]
  E = (1 'two' (3))
  F = {0102}
  G = <item [1] H = nil end>
  I = #8364
  object Child: TChild
    J = True
  end
end
)";
    const std::string good = WriteFormStream(ParseFormText(text));
    // Stops one short of the full size. Even the cut that drops only the last byte must fail,
    // because that byte closes the root.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_THROW(ReadFormStream(good.substr(0, n)), EReadError) << n;
    const unsigned char probes[] = {0x00, 0x01, 0x02, 0x05, 0x0E, 0x12,
                                    0x33, 0x7F, 0x80, 0xF2, 0xFF};
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (unsigned char probe : probes) {
            std::string bad = good;
            bad[at] = static_cast<char>(probe);
            // No error is demanded: a changed letter in a name, or a probe equal to the byte
            // already there, still leaves a readable stream. What must not happen is a crash or
            // another kind of exception, which would escape and fail the test.
            try {
                ReadFormStream(bad);
            } catch (const EReadError&) {
            }
        }
    }
}

TEST(FormTextMalformed, EachFaultIsNamedWithItsLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "line 1: 'object' expected"},
        {"\n\nobjekt A: T\nend\n", "line 3: 'object' expected"},
        {"inherited A: T\nend\n", "line 1: inherited and inline components are not supported"},
        {"object A: T\n", "line 2: 'end' expected"},
        {"object A: T\n  X Y\nend\n", "line 2: '=' expected"},
        {"object A: T\n  Font..Name = 1\nend\n", "line 2: identifier expected"},
        {"object A: T\n  X = 'abc\nend\n", "line 2: unterminated string"},
        {"object A: T\n  X = 'caf\xC3'\nend\n", "line 2: malformed UTF-8 in a string"},
        {"object A: T\n  X = #70000\nend\n", "line 2: character code past 65535"},
        {"object A: T\n  X = 'a'#\nend\n", "line 2: character code expected after '#'"},
        {"object A: T\n  X = 'a' +\n\n  5\nend\n", "line 4: string expected after '+'"},
        {"object A: T\n  X = 12abc\nend\n", "line 2: invalid number"},
        {"object A: T\n  X = 1.5E\nend\n", "line 2: exponent expected"},
        {"object A: T\n  X = -\nend\n", "line 2: number expected"},
        {"object A: T\n  X = $\nend\n", "line 2: hexadecimal digit expected"},
        {"object A: T\n  X = 9223372036854775808\nend\n", "line 2: integer out of range"},
        {"object A: T\n  X = 1E5000\nend\n", "line 2: number out of range"},
        {"object A: T\n  X = [a, ]\nend\n", "line 2: identifier expected"},
        {"object A: T\n  X = [a b]\nend\n", "line 2: ',' or ']' expected"},
        {"object A: T\n  X = {0A1}\nend\n", "line 2: odd number of hexadecimal digits"},
        {"object A: T\n  X = {0G}\nend\n", "line 2: hexadecimal digit expected"},
        {"object A: T\n  X = (1\n  2 Null)\nend\n", "line 3: a list cannot hold Null"},
        {"object A: T\n  X = (1 2\n", "line 3: ')' expected"},
        {"object A: T\n  X = <\n    thing\n  end>\nend\n", "line 3: 'item' expected"},
        {"object A: T\n  X = <item [x] end>\nend\n", "line 2: number expected"},
        {"object A: T\n  X = ?\nend\n", "line 2: value expected"},
        {"object A: T\n  object B: T\n  end\n  Y = 1\nend\n", "line 4: 'end' expected"},
        {"object A: T\nend\nobject B: T\nend\n", "line 3: end of text expected"},
    };
    for (const Case& c : cases) {
        std::string message = ReadErrorOf([&] { ParseFormText(c.text); });
        EXPECT_EQ(0u, message.find("Form text error in " + std::string(c.message))) << message;
    }
    std::string deep = "object A: T\n  X = ";
    // The root takes the first of the 64 levels, so the last of these lists is one too deep. That
    // is reported before the missing closing brackets are.
    deep.append(64, '(');
    EXPECT_NE(std::string::npos,
              ReadErrorOf([&] { ParseFormText(deep); }).find("nesting deeper than 64 levels"));
}
