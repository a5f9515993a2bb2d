#pragma once
// Smooth controls: the rounded, mirrored gradient body with border and drop shadow.
#include <string>

#include "smooth/gdip.h"

namespace smooth {

// The body: the control's rectangle less the shadow offset on the right and bottom.
Gdiplus::RectF FillBody(const RECT& r, const TFillStyle& fill);

// Shadow, body halves and border into r. Outside the body and its shadow nothing is drawn.
void DrawFill(Gdiplus::Graphics& g, const RECT& r, const TFillStyle& fill);
void DrawFill(HDC dc, const RECT& r, const TFillStyle& fill);

// The panel: its fill, then the caption at its location in the body with the
// underline one pixel high directly under the text, across the body.
void DrawPanel(HDC dc, const RECT& r, const TFillStyle& fill, const TPanelCaptionStyle& caption,
               const std::wstring& text);

}  // namespace smooth
