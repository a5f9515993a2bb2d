#pragma once
// Smooth controls: an LED clock of seven-segment figures.
#include <array>
#include <string>
#include <vector>

#include "smooth/gdip.h"

namespace smooth {

// Segments in the usual order: top, upper right, lower right, bottom, lower left,
// upper left, middle.
enum TLedSegment {
    segTop,
    segUpperRight,
    segLowerRight,
    segBottom,
    segLowerLeft,
    segUpperLeft,
    segMiddle
};

struct TLedFigure {
    int Digit = 0;
    std::array<std::array<Gdiplus::PointF, 6>, 7> Segments;  // hexagons
    std::array<Gdiplus::PointF, 7> Centers;
};

struct TLedLayout {
    std::vector<TLedFigure> Figures;
    std::vector<Gdiplus::PointF> Dots;  // centres
    float DotRadius = 0;
};

// The digits stand in equal cells across r, each as high as r; every other
// character (the separators) is drawn as dots between the figures it separates:
// two for a time separator, one at the base line for a decimal point. Spaces
// take no room and draw nothing.
TLedLayout LayoutLed(const Gdiplus::RectF& r, const std::wstring& text, bool decimalPoint);

// The lit segment set of a digit, bit n for TLedSegment n.
unsigned LedSegmentsOf(int digit);

// The pixels that a figure's drawing may touch, with one to spare on each side.
RECT LedFigureBounds(const TLedFigure& fig);

// Unlit segments in ColorOff at ColorOffOpacity, lit segments and dots in the
// gradient over the whole height of r. No background.
void DrawLed(HDC dc, const RECT& r, const std::wstring& text, const TLedStyle& style);
// One figure of the layout of r as DrawLed draws it, unlit and lit segments,
// and nothing else.
void DrawLedFigure(HDC dc, const RECT& r, const TLedLayout& layout, std::size_t index,
                   const TLedStyle& style);

}  // namespace smooth
