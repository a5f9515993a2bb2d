#pragma once
// Class library: colours and fonts.
#include <windows.h>

#include <cstdint>
#include <string>

#include "vcl/classes.h"

// 0x00BBGGRR, or a system colour: 0xFF000000 | COLOR_xxx. clNone draws nothing.
using TColor = std::int32_t;
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clBtnFace = clSystemColor | COLOR_BTNFACE;
constexpr TColor clBtnShadow = clSystemColor | COLOR_BTNSHADOW;
constexpr TColor clBtnHighlight = clSystemColor | COLOR_BTNHIGHLIGHT;
constexpr TColor clWindowText = clSystemColor | COLOR_WINDOWTEXT;
constexpr TColor clWindow = clSystemColor | COLOR_WINDOW;
constexpr TColor clNone = 0x1FFFFFFF;

// The RGB value of a colour (system colours through GetSysColor).
COLORREF ColorToRGB(TColor color);
// A stored colour: a number or an identifier such as clBtnFace. EReadError otherwise.
TColor ColorFromValue(const TValue& value);

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TFont : public TPersistent {
public:
    TFont();
    ~TFont() override;
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;
    void Assign(const TFont& other);

    const std::wstring& Name() const { return FName; }
    void SetName(const std::wstring& name);
    // Negative: character height in pixels at the font's PixelsPerInch.
    int Height() const { return FHeight; }
    void SetHeight(int height);
    int Size() const;  // points
    int Style() const { return FStyle; }
    void SetStyle(int style);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    int Charset() const { return FCharset; }
    // The screen's pixels per inch that Height is meant for (96 unless scaled).
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi; }

    // A GDI font for this font, made on first use and kept until the font changes.
    HFONT Handle();
    // Called after every change (the owner repaints or relays out).
    std::function<void()> OnChange;

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;

private:
    void Changed();
    std::wstring FName = L"Tahoma";
    int FHeight = -11;
    int FStyle = 0;
    TColor FColor = clWindowText;
    int FCharset = DEFAULT_CHARSET;
    int FPixelsPerInch = 96;
    HFONT FHandle = nullptr;
};
