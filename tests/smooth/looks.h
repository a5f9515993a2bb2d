#pragma once
// The main window's smooth-control settings, as its components read them from
// the program's form stream.
#include "smooth/styles.h"

struct TMainWindowLooks {
    TFillStyle PanelFill;
    TPanelCaptionStyle PanelCaption;
    TLedStyle Clock;
    TTextStyle Credit;
};
// Read once, from a form loaded for the purpose and freed again.
const TMainWindowLooks& MainWindowLooks();

inline TFillStyle PanelFill() { return MainWindowLooks().PanelFill; }
inline TPanelCaptionStyle PanelCaption() { return MainWindowLooks().PanelCaption; }
inline TLedStyle ClockStyle() { return MainWindowLooks().Clock; }
inline TTextStyle CreditStyle() { return MainWindowLooks().Credit; }
