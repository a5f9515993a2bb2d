// The text form carries every kind of value into the binary stream, and the
// stream reads back to the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "restore.h"
#include "rtl/sysstr.h"
#include "vcl/classes.h"

namespace {

// Uses every kind of value the stream knows, with the text form's shortcuts.
const char* const kFixture = R"(object Form1: TForm1
  Left = 0
  Small = -128
  Medium = 32767
  Wide = -2147483648
  Huge = 9223372036854775807
  Hex = $FF
  TimeValue = 40798.87251409722
  Half = -0.5
  Whole = 1.0
  Big = 1.5E300
  Caption = 'It''s'#13#10'two lines'
  Joined = 'first part, ' +
    'second part'
  Umlaut = 'Gr'#252'n und gr'#246'n'
  Utf8 = 'caf'#233' '#8364' '#55357#56832
  Long = '0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789'
  Empty = ''
  Color = clBtnFace
  Font.Style = [fsBold, fsItalic]
  NoStyle = []
  AlphaBlend = True
  Scaled = false
  OnClick = nil
  Variant = Null
  Caption.Font.Name = 'Tahoma'
  DesignSize = (
    401
    175
    (
      'nested'
      1.25
      [akLeft])
    ())
  Glyph.Data = {
    00 01 FE FF
    0a0B}
  NoData = {}
  Items = <
    item
      Caption = 'first'
      Width = 50
    end
    item [7]
      SubItems = <
        item
        end>
    end>
  NoItems = <>
  object Panel1: TPanel
    Anchors = [akLeft, akTop, akRight, akBottom]
    object Label1: TLabel
      Caption = 'www.example.com'
    end
  end
  object TTimer
  end
end
)";

// The name is the full dotted path as stored, such as "Font.Style", and the first match is
// returned as a copy. A missing property records a failure and gives a default value, so the test
// can go on.
TValue Prop(const TStoredComponent& c, const std::string& name) {
    for (const TStoredProperty& p : c.properties)
        if (p.name == name) return p.value;
    ADD_FAILURE() << "no property " << name;
    return TValue();
}

// Turns bytes into text so that a failed comparison prints readably. The loop variable is
// unsigned: a negative char would be widened and print as FFFFFFE4 instead of E4. The buffer needs
// two digits and the terminator.
std::string Hex(const std::string& bytes) {
    std::string out;
    char buf[4];
    for (unsigned char b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        out += buf;
    }
    return out;
}

}  // namespace

TEST(StreamRoundTrip, StreamReadAndWrittenAgainIsByteIdentical) {
    const std::string stream = WriteFormStream(ParseFormText(kFixture));
    // Comparing bytes also catches a value that survives but is written back under another stream
    // type.
    EXPECT_EQ(Hex(stream), Hex(WriteFormStream(ReadFormStream(stream))));
}

TEST(StreamRoundTrip, TextShortcutsGiveTheirValues) {
    // The values are taken after a trip through the stream, so the checks below cover parser,
    // writer and reader together.
    TStoredComponent root = ReadFormStream(WriteFormStream(ParseFormText(kFixture)));
    EXPECT_EQ("Form1", root.name);
    EXPECT_EQ("TForm1", root.className);
    EXPECT_EQ(255, Prop(root, "Hex").AsInt());
    EXPECT_EQ(-2147483648LL, Prop(root, "Wide").AsInt());
    EXPECT_EQ(INT64_MAX, Prop(root, "Huge").AsInt());
    // A doubled quote stands for one, and character codes written against a quoted part join it
    // without a plus sign.
    EXPECT_EQ(std::wstring(L"It's\r\ntwo lines"), Prop(root, "Caption").AsString());
    EXPECT_EQ(std::wstring(L"first part, second part"), Prop(root, "Joined").AsString());
    EXPECT_EQ(std::wstring(L"Gr\u00FCn und gr\u00F6n"), Prop(root, "Umlaut").AsString());
    // Each # code is one UTF-16 unit, so a character beyond 16 bits takes two: 55357 is 0xD83D and
    // 56832 is 0xDE00.
    EXPECT_EQ(std::wstring(L"caf\u00E9 \u20AC \xD83D\xDE00"), Prop(root, "Utf8").AsString());
    EXPECT_EQ(250u, Prop(root, "Long").AsString().size());
    EXPECT_EQ(40798.87251409722, Prop(root, "TimeValue").AsDouble());
    EXPECT_EQ(1.5e300, Prop(root, "Big").AsDouble());
    // The decimal point decides the kind: 1.0 stays a floating-point value and does not become an
    // integer.
    EXPECT_EQ(TValue::Kind::Double, Prop(root, "Whole").kind);
    // Written in lower case in the fixture, unlike True, and still read as a boolean.
    EXPECT_FALSE(Prop(root, "Scaled").AsBool());
    EXPECT_EQ(TValue::Kind::Nil, Prop(root, "OnClick").kind);
    EXPECT_EQ(TValue::Kind::Null, Prop(root, "Variant").kind);
    // The length is given because the data begins with a zero byte. Spaces, line breaks and the
    // case of the digits in the fixture make no difference.
    EXPECT_EQ(std::string("\x00\x01\xFE\xFF\x0A\x0B", 6), Prop(root, "Glyph.Data").bytes);
    EXPECT_EQ((std::vector<std::string>{"fsBold", "fsItalic"}), Prop(root, "Font.Style").AsSet());

    TValue design = Prop(root, "DesignSize");
    // ASSERT, because the lines below index into the list and must not run on a shorter one.
    ASSERT_EQ(4u, design.list.size());
    EXPECT_EQ(175, design.list[1].AsInt());
    EXPECT_EQ(std::wstring(L"nested"), design.list[2].list.at(0).AsString());
    // An empty list nested in another stays a list.
    EXPECT_EQ(TValue::Kind::List, design.list[3].kind);

    TValue items = Prop(root, "Items");
    ASSERT_EQ(2u, items.items.size());
    // An item without a number is told apart by hasIndex, so that its index is not taken for a
    // stored one.
    EXPECT_FALSE(items.items[0].hasIndex);
    EXPECT_EQ("Width", items.items[0].properties.at(1).name);
    EXPECT_TRUE(items.items[1].hasIndex);
    EXPECT_EQ(7, items.items[1].index);
    EXPECT_EQ(1u, items.items[1].properties.at(0).value.items.size());

    ASSERT_EQ(2u, root.children.size());
    EXPECT_EQ("Label1", root.children[0].children.at(0).name);
    // A single word after "object" is the class; the component then has no name.
    EXPECT_EQ("", root.children[1].name);
    EXPECT_EQ("TTimer", root.children[1].className);
}

// The layout of each value, as the form designer's stream has it.
TEST(StreamRoundTrip, ValuesTakeTheirStreamTypes) {
    struct Case {
        // Integers take the narrowest type that holds them: 127 needs one byte, -129 two (7F FF is
        // 0xFF7F, low byte first), 32768 four and 2147483648 eight. Plain ASCII text gets a
        // one-byte length, while #228 is stored as a 32-bit character count and UTF-16 units. A
        // set ends with an empty name, and an item with one zero for its properties before the
        // zero that ends the collection.
        const char* text;
        std::string bytes;  // the value after the property name
    } cases[] = {
        {"127", std::string("\x02\x7F", 2)},
        {"-129", std::string("\x03\x7F\xFF", 3)},
        {"32768", std::string("\x04\x00\x80\x00\x00", 5)},
        {"2147483648", std::string("\x13\x00\x00\x00\x80\x00\x00\x00\x00", 9)},
        {"0.1", std::string("\x05\xCD\xCC\xCC\xCC\xCC\xCC\xCC\xCC\xFB\x3F", 11)},
        {"'abc'", std::string("\x06\x03"
                              "abc",
                              5)},
        {"#228", std::string("\x12\x01\x00\x00\x00\xE4\x00", 7)},
        {"clRed", std::string("\x07\x05"
                              "clRed",
                              7)},
        {"False", std::string("\x08", 1)},
        {"True", std::string("\x09", 1)},
        {"{0102}", std::string("\x0A\x02\x00\x00\x00\x01\x02", 7)},
        {"[a, bc]", std::string("\x0B\x01"
                                "a"
                                "\x02"
                                "bc"
                                "\x00",
                                7)},
        {"(1 2)", std::string("\x01\x02\x01\x02\x02\x00", 6)},
        {"nil", std::string("\x0D", 1)},
        {"<item [2] A = 1 end>", std::string("\x0E\x02\x02\x01\x01"
                                             "A"
                                             "\x02\x01\x00\x00",
                                             10)},
    };
    for (const Case& c : cases) {
        std::string text = std::string("object X: T\n  P = ") + c.text + "\nend\n";
        // The bytes around the value are fixed: ten for the signature, class, name and property
        // name, and two zeros that end the properties and the children.
        std::string expected =
            std::string("TPF0\x01T\x01X\x01P", 10) + c.bytes + std::string("\0\0", 2);
        EXPECT_EQ(Hex(expected), Hex(WriteFormStream(ParseFormText(text)))) << c.text;
    }
}

// Types that only other writers produce still read.
TEST(StreamRoundTrip, ReadsTheOtherValueTypes) {
    // Text of the single-byte string types is converted with this code page, so it is fixed rather
    // than taken from the machine: in 1252, byte E4 is U+00E4. The object lives to the end of the
    // test and so spans the switch to 932 below.
    const zbtest::ScopedRestore<unsigned int> codePage(AnsiCodePage, 1252);
    struct Case {
        std::string bytes;
        // Compared only when text is empty. Currency is a 64-bit integer in ten-thousandths:
        // 0x1388 is 5000, which reads as 0.5.
        double number;
        std::wstring text;
    } cases[] = {
        {std::string("\x0F\x00\x00\xC0\x3F", 5), 1.5, L""},                   // vaSingle
        {std::string("\x15\x00\x00\x00\x00\x00\x00\x04\x40", 9), 2.5, L""},   // vaDouble
        {std::string("\x11\x00\x00\x00\x00\x00\x00\xF0\xBF", 9), -1.0, L""},  // vaDate
        {std::string("\x10\x88\x13\x00\x00\x00\x00\x00\x00", 9), 0.5, L""},   // vaCurrency
        {std::string("\x0C\x03\x00\x00\x00"
                     "a\xE4z",
                     8),
         0, L"a\u00E4z"},                                // vaLString
        {std::string("\x06\x01\xE4", 3), 0, L"\u00E4"},  // vaString
        {std::string("\x14\x04\x00\x00\x00"
                     "\xE2\x82\xAC!",
                     9),
         0, L"\u20AC!"},  // vaUTF8String
    };
    for (const Case& c : cases) {
        std::string stream =
            std::string("TPF0\x01T\x01X\x01P", 10) + c.bytes + std::string("\0\0", 2);
        TValue v = ReadFormStream(stream).properties.at(0).value;
        if (c.text.empty())
            EXPECT_EQ(c.number, v.AsDouble()) << Hex(c.bytes);
        else
            EXPECT_EQ(c.text, v.AsString()) << Hex(c.bytes);
    }
    // Double-byte text in the ANSI code page of a Japanese system.
    AnsiCodePage = 932;
    // The length 4 counts bytes, not characters: in code page 932 they make two characters of two
    // bytes each.
    std::string stream =
        std::string("TPF0\x01T\x01X\x01P\x06\x04\x82\xA0\x82\xA2", 16) + std::string("\0\0", 2);
    EXPECT_EQ(std::wstring(L"\u3042\u3044"),
              ReadFormStream(stream).properties.at(0).value.AsString());
}

TEST(StreamRoundTrip, ExtendedKeepsItsFullPrecision) {
    // Values that a double cannot hold survive the trip through text and stream.
    const char* values[] = {"0.1000000000000000000013", "1E4900", "-3.6E-4940", "-0.0"};
    // The first value has more digits than a double keeps, the next two lie outside its range, and
    // -0.0 has only its sign to lose.
    for (const char* text : values) {
        std::string form = std::string("object X: T\n  P = ") + text + "\nend\n";
        std::string stream = WriteFormStream(ParseFormText(form));
        // The long double is read directly, since AsDouble would round it.
        long double d = ReadFormStream(stream).properties.at(0).value.d;
        EXPECT_EQ(std::strtold(text, nullptr), d) << text;
        // -0.0 equals 0.0, so the comparison above cannot notice a lost sign.
        EXPECT_EQ(std::signbit(std::strtold(text, nullptr)), std::signbit(d)) << text;
        EXPECT_EQ(Hex(stream), Hex(WriteFormStream(ReadFormStream(stream)))) << text;
    }
}
