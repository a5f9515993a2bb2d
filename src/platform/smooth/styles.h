#pragma once
// Smooth controls: the plain settings that the drawing functions take. The
// components hold these and hand them over at paint time, so drawing can be
// exercised on a memory DC without any window.
#include <string>

#include "vcl/graphics.h"

enum TGDIPGradient {
    gtSolid,
    gtVertical,
    gtHorizontal,
    gtForwardDiagonal,
    gtBackwardDiagonal,
    gtAngle,
    gtHatch,
    gtTexture,
    gtPath,
    gtNone
};
enum TFillRoundingType { rtNone, rtTop, rtBottom, rtBoth };
enum TCaptionLocation {
    plTopLeft,
    plTopCenter,
    plTopRight,
    plCenterLeft,
    plCenterCenter,
    plCenterRight,
    plBottomLeft,
    plBottomCenter,
    plBottomRight,
    plCustom
};

// A body with an upper and a mirrored lower half, border and drop shadow.
struct TFillStyle {
    TColor Color = clWhite;
    TColor ColorTo = 0xC0C0C0;
    TColor ColorMirror = clNone;
    TColor ColorMirrorTo = clNone;
    TGDIPGradient GradientType = gtVertical;
    TGDIPGradient GradientMirrorType = gtSolid;
    int Opacity = 255;
    int OpacityTo = 255;
    int OpacityMirror = 255;
    int OpacityMirrorTo = 255;
    TColor BorderColor = clSilver;
    int BorderWidth = 1;
    int BorderOpacity = 255;
    int Rounding = 8;
    TFillRoundingType RoundingType = rtBoth;
    TColor ShadowColor = clGray;
    int ShadowOffset = 5;
    int ShadowOpacity = 180;
};

// What a drawing function needs of a font: Height as TFont means it, already
// in pixels of the target device (negative: character height; positive: cell height).
struct TFontDesc {
    std::wstring Name = L"Tahoma";
    float Height = -11;
    int Style = 0;  // TFontStyle bits
};

// A caption drawn with a vertical colour gradient over the height of its text.
struct TTextStyle {
    TFontDesc Font;
    TColor ColorStart = clBlack;
    TColor ColorEnd = clBlack;
    int Opacity = 255;
    int OpacityTo = 255;
    TCaptionLocation Location = plTopLeft;
    int Left = 0, Top = 0;  // plCustom
};

// The panel's caption: text plus an optional underline across the body.
struct TPanelCaptionStyle {
    TTextStyle Text;
    bool Line = true;
    TColor LineColor = 0xB0721C;
};

// Seven-segment figures over the whole height of the clock; the defaults are a new clock's.
struct TLedStyle {
    TColor ColorStart = 0x4080FF;
    TColor ColorEnd = 0x0000FF;
    TGDIPGradient GradientType = gtVertical;
    TColor ColorOff = clSilver;
    int ColorOffOpacity = 20;
    // A decimal point is one dot at the base line; otherwise any non-digit is two dots.
    bool DecimalPoint = false;
};
