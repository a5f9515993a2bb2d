// Stored colours, and fonts: sizes, stored settings and the GDI font.
#include <gtest/gtest.h>

#include "vcl/graphics.h"

namespace {

// Checks how stored values become colours and font settings. The small builders make a TValue by
// hand, so the tests can call ColorFromValue and TFont::ReadProperty without any form stream. The
// font tests follow a setting from the value through TFont to the GDI font, which LogFontOf reads
// back, and count OnChange calls on the way.
TValue Ident(const char* name) {
    TValue v;
    v.kind = TValue::Kind::Ident;
    v.ident = name;
    return v;
}

TValue Int(std::int64_t i) {
    TValue v;
    v.kind = TValue::Kind::Int;
    v.i = i;
    return v;
}

TValue Str(const wchar_t* text) {
    TValue v;
    v.kind = TValue::Kind::String;
    v.s = text;
    return v;
}

TValue Set(std::vector<std::string> elements) {
    TValue v;
    v.kind = TValue::Kind::Set;
    v.set = std::move(elements);
    return v;
}

// GetObjectW returns the number of bytes it stored, so the equality shows that the handle is a
// real font and lf was filled. On failure the zeroed lf is still returned and the caller's checks
// go on.
LOGFONTW LogFontOf(HFONT font) {
    LOGFONTW lf{};
    EXPECT_EQ(static_cast<int>(sizeof lf), GetObjectW(font, sizeof lf, &lf));
    return lf;
}

// TFont::ReadProperty wants a reader; fonts never use it.
struct ReaderFor {
    TComponent root{nullptr};
    TPublishedTable table;
    // The reader is built from root and table, so it has to be declared after both.
    TReader reader{&root, table};
};

}  // namespace

TEST(GraphicsColor, StoredColoursAsNumbersAndNames) {
    struct Case {
        TValue value;
        // Plain colours hold blue, green, red from the high byte down: clMaroon 0x000080 is red
        // only, clNavy 0x800000 blue only. System colours are 0xFF000000 plus the system index, so
        // -16777201, which is -16777216 + 15, is the same as clBtnFace.
        TColor color;
    } cases[] = {
        {Ident("clBlack"), 0},
        {Ident("clMaroon"), 0x000080},
        {Ident("clNavy"), 0x800000},
        {Ident("clSkyBlue"), 0xF0CAA6},
        {Ident("clMoneyGreen"), 0xC0DCC0},
        {Ident("clMedGray"), 0xA4A0A0},
        {Ident("clNone"), 0x1FFFFFFF},
        {Ident("clDefault"), 0x20000000},
        {Ident("clScrollBar"), static_cast<TColor>(0xFF000000)},
        {Ident("clBtnFace"), static_cast<TColor>(0xFF00000F)},
        {Ident("clWindowText"), static_cast<TColor>(0xFF000008)},
        {Ident("cl3DDkShadow"), static_cast<TColor>(0xFF000015)},
        {Ident("clHotLight"), static_cast<TColor>(0xFF00001A)},
        {Int(16445929), 0xFAF1E9},
        {Int(-16777201), clBtnFace},  // a system colour stored as a number
        {Int(4294967295LL), static_cast<TColor>(0xFFFFFFFF)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.color, ColorFromValue(c.value)) << c.value.ident << c.value.i;

    // Names are case-sensitive, and a string is refused even when it spells a colour. The two
    // numbers lie just outside what 32 bits hold, signed or unsigned.
    for (const TValue& bad : {Ident("clbtnface"), Ident("clPink"), Int(4294967296LL),
                              Int(-2147483649LL), Str(L"clRed")})
        EXPECT_THROW(ColorFromValue(bad), EReadError) << bad.ident << bad.i;
}

TEST(GraphicsColor, SystemColoursComeFromTheSystem) {
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), ColorToRGB(clBtnFace));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), ColorToRGB(clHighlight));
    EXPECT_EQ(0x0000FFu, ColorToRGB(clRed));
    // The top byte of clNone is 0x1F, not the 0xFF of a system colour, so the value comes back
    // unchanged.
    EXPECT_EQ(0x1FFFFFFFu, ColorToRGB(clNone));
}

TEST(GraphicsFont, SizeAndHeightFollowPixelsPerInch) {
    TFont font;
    struct Case {
        // The height is -(points * ppi / 72), rounded to nearest: 8 points at 96 give 10.67, so
        // -11; 8 at 120 give 13.33, so -13. Back from 13 pixels, 7.8 rounds to 8 again.
        int ppi, points, height;
    } cases[] = {{96, 8, -11},  {96, 11, -15}, {96, 12, -16},
                 {96, 20, -27}, {120, 8, -13}, {144, 12, -24}};
    for (const Case& c : cases) {
        font.SetPixelsPerInch(c.ppi);
        font.SetSize(c.points);
        EXPECT_EQ(c.height, font.Height()) << c.ppi << " " << c.points;
        EXPECT_EQ(c.points, font.Size()) << c.ppi << " " << c.height;
    }
}

TEST(GraphicsFont, StoredSettingsReachTheGdiFont) {
    ReaderFor r;
    TFont font;
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    EXPECT_TRUE(font.ReadProperty("Name", Str(L"Courier New"), r.reader));
    EXPECT_TRUE(font.ReadProperty("Height", Int(-16), r.reader));
    EXPECT_TRUE(font.ReadProperty("Style", Set({"fsBold", "fsUnderline"}), r.reader));
    EXPECT_TRUE(font.ReadProperty("Charset", Ident("ANSI_CHARSET"), r.reader));
    EXPECT_TRUE(font.ReadProperty("Color", Ident("clRed"), r.reader));
    EXPECT_FALSE(font.ReadProperty("Pitch", Ident("fpFixed"), r.reader));
    // Five accepted settings make five events; the unknown Pitch returned false without one.
    EXPECT_EQ(5, changes);

    LOGFONTW lf = LogFontOf(font.Handle());
    EXPECT_EQ(-16, lf.lfHeight);
    EXPECT_EQ(FW_BOLD, lf.lfWeight);
    EXPECT_TRUE(lf.lfUnderline);
    EXPECT_FALSE(lf.lfItalic);
    EXPECT_EQ(ANSI_CHARSET, lf.lfCharSet);
    EXPECT_EQ(std::wstring(L"Courier New"), lf.lfFaceName);
    EXPECT_EQ(clRed, font.Color());

    // A change makes a new GDI font on next use.
    font.SetStyle(fsItalic);
    EXPECT_EQ(6, changes);
    // The first lf is a copy of the old font's data, so it must be fetched again through Handle.
    lf = LogFontOf(font.Handle());
    EXPECT_EQ(FW_NORMAL, lf.lfWeight);
    EXPECT_TRUE(lf.lfItalic);
    font.SetStyle(fsItalic);  // no change, no event
    EXPECT_EQ(6, changes);

    // A known name with a bad value throws, unlike an unknown name, which returns false. A charset
    // is one byte in LOGFONTW, so 256 is the first number too large.
    for (auto bad : {std::make_pair("Style", Set({"fsHeavy"})), std::make_pair("Charset", Int(256)),
                     std::make_pair("Charset", Ident("KLINGON_CHARSET")),
                     std::make_pair("Height", Ident("big"))})
        EXPECT_THROW(font.ReadProperty(bad.first, bad.second, r.reader), EReadError) << bad.first;
}

TEST(GraphicsFont, AssignCopiesAndKeepsThePointSize) {
    TFont source;
    source.SetName(L"Courier New");
    source.SetHeight(-16);
    source.SetStyle(fsBold);
    source.SetColor(clBlue);
    source.SetCharset(SYMBOL_CHARSET);

    TFont same;
    int changes = 0;
    same.OnChange = [&] { ++changes; };
    same.Assign(source);
    // Several settings differ, yet the listener hears of the whole copy once.
    EXPECT_EQ(1, changes);
    EXPECT_EQ(L"Courier New", same.Name());
    EXPECT_EQ(-16, same.Height());
    EXPECT_EQ(fsBold, same.Style());
    EXPECT_EQ(clBlue, same.Color());
    EXPECT_EQ(SYMBOL_CHARSET, same.Charset());
    EXPECT_EQ(-16, LogFontOf(same.Handle()).lfHeight);

    TFont scaled;
    scaled.SetPixelsPerInch(120);
    scaled.Assign(source);  // 12 points at 120 pixels per inch
    // The source's 16 pixels are 12 points at 96 per inch; 12 * 120 / 72 makes 20 pixels here.
    EXPECT_EQ(-20, scaled.Height());
    EXPECT_EQ(12, scaled.Size());
}
