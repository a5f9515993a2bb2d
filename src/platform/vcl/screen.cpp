// The screen's pixels per inch, which form scaling compares with the stored value.
#include "vcl/forms.h"
#include "vcl/gdiutil.h"

namespace {
int gPixelsPerInchOverride = 0;  // 0: ask the screen
}

int TScreen::PixelsPerInch() {
    if (gPixelsPerInchOverride > 0) return gPixelsPerInchOverride;
    vclgdi::ScreenDC screen;
    const int ppi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
    return ppi > 0 ? ppi : 96;
}

void TScreen::SetPixelsPerInchForTesting(int ppi) { gPixelsPerInchOverride = ppi > 0 ? ppi : 0; }
