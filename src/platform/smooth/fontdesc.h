#pragma once
// Smooth controls: a TFont as the drawing functions take it.
#include <windows.h>

#include "smooth/styles.h"
#include "vcl/graphics.h"

namespace smooth {

// The font's Height is in device pixels, as TFont::Handle makes it: form scaling
// (ChangeScale) scales Height itself and leaves PixelsPerInch at the stored 96.
TFontDesc FontDescOf(const TFont& font);

// Scales a font of a sub-object by M/D along with its control.
void ScaleFont(TFont& font, int M, int D);

}  // namespace smooth
