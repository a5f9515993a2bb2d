/*
 * Copies a TFont's name, style and signed height into a TFontDesc, and scales that height by M/D.
 */
#include "smooth/fontdesc.h"

namespace smooth {

TFontDesc FontDescOf(const TFont& font) {
    TFontDesc desc;
    desc.Name = font.Name();
    desc.Style = font.Style();
    desc.Height = static_cast<float>(font.Height());
    return desc;
}

void ScaleFont(TFont& font, int M, int D) {
    if (M != D && D != 0) font.SetHeight(MulDiv(font.Height(), M, D));
}

}  // namespace smooth
