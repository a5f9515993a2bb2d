#pragma once
// Smooth controls: one line of text in a vertical colour gradient.
#include <string>

#include "smooth/gdip.h"

namespace smooth {

// The rectangle that one line of text takes at its location in box.
Gdiplus::RectF PlaceText(Gdiplus::Graphics& g, const std::wstring& text, const TGdipFont& font,
                         const Gdiplus::RectF& box, const TTextStyle& style);

// Draws the text anti-aliased, coloured from ColorStart at the top of the line to
// ColorEnd at its bottom. Returns where the line stands (also when text is empty).
Gdiplus::RectF DrawGradientText(Gdiplus::Graphics& g, const std::wstring& text,
                                const Gdiplus::RectF& box, const TTextStyle& style);

// The smooth label: text at its location in r, no background.
void DrawSmoothText(HDC dc, const RECT& r, const std::wstring& text, const TTextStyle& style);

}  // namespace smooth
