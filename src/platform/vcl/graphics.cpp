// Colours and fonts.
#include "vcl/graphics.h"

#include <cstring>

#include "rtl/sysstr.h"

namespace {

// Resolves stored colour and character set names to numbers, maps colours to RGB, and keeps a font
// description with a GDI font built on demand. TFont::ReadProperty checks a stored value and
// passes it to the matching setter. A setter that really alters something stores it and notifies
// through OnChange; unless only the colour differs, it goes through Changed, which also drops the
// cached handle. The next call of Handle then builds a new one from the current fields.
struct NamedValue {
    const char* name;
    std::int32_t value;
};

const NamedValue kColors[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen},
    {"clSkyBlue", clSkyBlue},
    {"clCream", clCream},
    {"clMedGray", clMedGray},
    {"clNone", clNone},
    {"clDefault", clDefault},
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText},
    {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
    {"clHotLight", clHotLight},
};

const NamedValue kCharsets[] = {
    {"ANSI_CHARSET", ANSI_CHARSET},
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"SYMBOL_CHARSET", SYMBOL_CHARSET},
    {"MAC_CHARSET", MAC_CHARSET},
    {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},
    {"HANGEUL_CHARSET", HANGEUL_CHARSET},
    {"JOHAB_CHARSET", JOHAB_CHARSET},
    {"GB2312_CHARSET", GB2312_CHARSET},
    {"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET},
    {"GREEK_CHARSET", GREEK_CHARSET},
    {"TURKISH_CHARSET", TURKISH_CHARSET},
    {"VIETNAMESE_CHARSET", VIETNAMESE_CHARSET},
    {"HEBREW_CHARSET", HEBREW_CHARSET},
    {"ARABIC_CHARSET", ARABIC_CHARSET},
    {"BALTIC_CHARSET", BALTIC_CHARSET},
    {"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
    {"THAI_CHARSET", THAI_CHARSET},
    {"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET},
    {"OEM_CHARSET", OEM_CHARSET},
};

// Linear, case-sensitive search. The result points into the static table, so it stays valid; null
// means the name is not listed.
template <std::size_t N>
const NamedValue* Lookup(const NamedValue (&table)[N], const std::string& name) {
    for (const NamedValue& e : table)
        if (name == e.name) return &e;
    return nullptr;
}

}  // namespace

COLORREF ColorToRGB(TColor color) {
    // System colours have the top bit set, which makes them negative as a signed TColor. The low
    // byte is the GetSysColor index: clBtnFace, 0xFF00000F, gives 15.
    if (color < 0) return GetSysColor(color & 0xFF);
    return static_cast<COLORREF>(color);
}

TColor ColorFromValue(const TValue& value) {
    if (value.kind == TValue::Kind::Ident) {
        if (const NamedValue* e = Lookup(kColors, value.ident)) return e->value;
        throw EReadError(L"Invalid colour " + Wide(value.ident));
    }
    if (value.kind != TValue::Kind::Int) throw EReadError(L"Colour expected");
    // Stored either signed (system colours) or as the unsigned 32-bit pattern.
    std::int64_t i = value.i;
    // The range spans both spellings of one colour: -16777201 and 4278190095 each end up as
    // 0xFF00000F, clBtnFace. Anything wider would lose bits in the cast below.
    if (i < INT32_MIN || i > static_cast<std::int64_t>(UINT32_MAX))
        throw EReadError(L"Invalid colour " + IntToStr(i));
    return static_cast<TColor>(static_cast<std::uint32_t>(i));
}

// ---- TFont -----------------------------------------------------------------------

TFont::TFont() = default;

TFont::~TFont() {
    // The font owns its handle, so code that got it from Handle() must not delete it or use it
    // after the font is gone.
    if (FHandle) DeleteObject(FHandle);
}

// The old handle goes before OnChange runs, so a callback that calls Handle() gets a font with the
// new settings. An HFONT fetched before the change is no longer valid.
void TFont::Changed() {
    if (FHandle) {
        DeleteObject(FHandle);
        FHandle = nullptr;
    }
    if (OnChange) OnChange();
}

// With equal PixelsPerInch the height is copied as it is, avoiding a rounding through points.
// Otherwise it is converted: -11 at 96 is 8 points, which becomes -16 at 144. The fields are set
// directly, not through the setters, so that OnChange runs once for the whole assignment, and not
// at all when nothing differs.
void TFont::Assign(const TFont& other) {
    if (&other == this) return;
    // Keeps this font's PixelsPerInch; the point size is what carries over.
    int height = other.FPixelsPerInch == FPixelsPerInch ? other.FHeight
                                                        : -MulDiv(other.Size(), FPixelsPerInch, 72);
    if (FName == other.FName && FHeight == height && FStyle == other.FStyle &&
        FColor == other.FColor && FCharset == other.FCharset)
        return;
    FName = other.FName;
    FHeight = height;
    FStyle = other.FStyle;
    FColor = other.FColor;
    FCharset = other.FCharset;
    Changed();
}

void TFont::SetName(const std::wstring& name) {
    // An empty name is ignored here without an error; ReadProperty rejects it before it gets this
    // far.
    if (name.empty() || name == FName) return;
    FName = name;
    Changed();
}

void TFont::SetHeight(int height) {
    if (height == FHeight) return;
    FHeight = height;
    Changed();
}

// MulDiv rounds to the nearest integer: -11 at 96 pixels per inch is 8.25, so 8 points. A positive
// height yields a negative size.
int TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, FPixelsPerInch, 72)); }

void TFont::SetStyle(int style) {
    // Unknown bits are dropped before the comparison, so they can't cause a change on their own.
    style &= fsBold | fsItalic | fsUnderline | fsStrikeOut;
    if (style == FStyle) return;
    FStyle = style;
    Changed();
}

void TFont::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    // The colour is not part of the GDI font: keep the handle.
    if (OnChange) OnChange();
}

void TFont::SetCharset(int charset) {
    if (charset == FCharset) return;
    FCharset = charset;
    Changed();
}

HFONT TFont::Handle() {
    if (!FHandle) {
        LOGFONTW lf{};
        lf.lfHeight = FHeight;
        lf.lfWeight = (FStyle & fsBold) ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = (FStyle & fsItalic) ? TRUE : FALSE;
        lf.lfUnderline = (FStyle & fsUnderline) ? TRUE : FALSE;
        lf.lfStrikeOut = (FStyle & fsStrikeOut) ? TRUE : FALSE;
        lf.lfCharSet = static_cast<BYTE>(FCharset);
        lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
        lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        lf.lfQuality = DEFAULT_QUALITY;
        lf.lfPitchAndFamily = DEFAULT_PITCH;
        // At most 31 characters are kept, so that the copy below, which includes the terminating
        // null, fits the 32 of lfFaceName.
        std::wstring face = FName.substr(0, LF_FACESIZE - 1);
        std::memcpy(lf.lfFaceName, face.c_str(), (face.size() + 1) * sizeof(wchar_t));
        FHandle = CreateFontIndirectW(&lf);
        // FHandle is still null after a failure, so a later call tries again.
        if (!FHandle) throw EOutOfResources(L"Out of system resources");
    }
    return FHandle;
}

// False means the name is not a font property, which TReader::ReadProperties reports as an error.
// A known name with a bad value throws EReadError instead.
bool TFont::ReadProperty(const std::string& name, const TValue& value, TReader&) {
    if (name == "Name") {
        const std::wstring& face = value.AsString();
        if (face.empty()) throw EReadError(L"Invalid property value: empty font name");
        SetName(face);
    } else if (name == "Height") {
        SetHeight(IntIn(value, -10000, 10000));
    } else if (name == "Size") {
        // Converted with the PixelsPerInch in force now. Size and Height set the same field, so
        // the one read last wins.
        SetSize(IntIn(value, -10000, 10000));
    } else if (name == "Style") {
        static const char* const kFontStyleNames[] = {"fsBold", "fsItalic", "fsUnderline",
                                                      "fsStrikeOut"};
        SetStyle(SetFlags(value, kFontStyleNames, L"font style"));
    } else if (name == "Color") {
        SetColor(ColorFromValue(value));
    } else if (name == "Charset") {
        if (value.kind == TValue::Kind::Ident) {
            const NamedValue* e = Lookup(kCharsets, value.ident);
            if (!e) throw EReadError(L"Invalid character set " + Wide(value.ident));
            SetCharset(e->value);
        } else {
            // The limits are those of a byte, since Handle narrows the charset to one.
            SetCharset(IntIn(value, 0, 255));
        }
    } else {
        return false;
    }
    return true;
}
