#pragma once
// The main window's smooth-control settings, as its form resource holds them.
#include "smooth/styles.h"

inline TFillStyle PanelFill() {
    TFillStyle f;
    f.Color = 16445929;
    f.ColorTo = 15587527;
    f.ColorMirror = 15587527;
    f.ColorMirrorTo = 16773863;
    f.GradientType = gtVertical;
    f.GradientMirrorType = gtVertical;
    f.BorderColor = 14922381;
    f.Rounding = 10;
    f.ShadowOffset = 10;
    return f;
}

inline TPanelCaptionStyle PanelCaption() {
    TPanelCaptionStyle c;
    c.Text.Font = {L"Tahoma", -16, 0};
    c.Text.ColorStart = 11563548;
    c.Text.ColorEnd = 10446362;
    c.Text.Location = plTopLeft;
    c.Line = true;
    c.LineColor = 11563548;
    return c;
}

inline TLedStyle ClockStyle() { return TLedStyle{}; }

inline TTextStyle CreditStyle() {
    TTextStyle t;
    t.Font = {L"Tahoma", -15, 0};
    t.ColorStart = 16769183;
    t.ColorEnd = 7687936;
    t.Location = plCenterCenter;
    return t;
}
