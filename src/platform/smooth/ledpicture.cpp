/*
 * Keeps the clock's last picture in a memory bitmap and brings it up to date with as little
 * drawing as possible. Draw() builds a key from all that shapes the picture except the digits
 * themselves; if it equals the stored key and no figure overlaps another part, only figures with a
 * new digit are redrawn. Otherwise a new bitmap is filled from scratch. Either way the bitmap is
 * copied to the target in one step, and the key and text are kept for the next call.
 */
#include "smooth/ledpicture.h"

#include <cmath>

#include "smooth/draw_led.h"

namespace smooth {
namespace {

bool Overlap(const RECT& a, const RECT& b) {
    RECT both;
    return IntersectRect(&both, &a, &b) != FALSE;
}

// Whether a figure can be drawn again alone: nothing else of the clock lies
// where it draws.
bool FiguresStandApart(const TLedLayout& layout) {
    // Figures come first and dots after them, so an index below figures is always a figure. Two
    // dots may overlap, as dots are never redrawn alone.
    std::vector<RECT> parts;
    for (const TLedFigure& fig : layout.Figures) parts.push_back(LedFigureBounds(fig));
    const std::size_t figures = parts.size();
    const float r = layout.DotRadius;
    // Rounded outwards to cover every pixel touched: a centre at 10.5 with radius 2 spans 8 to 13.
    for (const Gdiplus::PointF& p : layout.Dots)
        parts.push_back({LONG(std::floor(p.X - r)), LONG(std::floor(p.Y - r)),
                         LONG(std::ceil(p.X + r)), LONG(std::ceil(p.Y + r))});
    for (std::size_t i = 0; i < figures; ++i)
        for (std::size_t j = 0; j < parts.size(); ++j)
            if (j != i && Overlap(parts[i], parts[j])) return false;
    return true;
}

// The text with every figure alike: texts of one shape lay out alike.
std::wstring ShapeOf(std::wstring text) {
    // "12:34" and "56:78" both become "00:00", while "-1" and "11" stay different.
    for (wchar_t& c : text)
        if (c >= L'0' && c <= L'9') c = L'0';
    return text;
}

}  // namespace

void TLedPicture::Clear() {
    FBitmap.reset();
    FKey.clear();
    FText.clear();
}

void TLedPicture::Draw(HDC dc, SIZE size, const std::wstring& text, const TLedStyle& style,
                       unsigned background, const std::function<void(HDC)>& paintBackground) {
    const RECT r{0, 0, size.cx, size.cy};
    std::vector<std::intptr_t> key{std::intptr_t(background),
                                   vclgdi::BitmapKind(dc),
                                   size.cx,
                                   size.cy,
                                   std::intptr_t(style.ColorStart),
                                   std::intptr_t(style.ColorEnd),
                                   style.GradientType,
                                   std::intptr_t(style.ColorOff),
                                   style.ColorOffOpacity,
                                   style.DecimalPoint};
    const std::wstring shape = ShapeOf(text);
    key.insert(key.end(), shape.begin(), shape.end());
    const Gdiplus::RectF box(0, 0, float(size.cx), float(size.cy));
    const TLedLayout layout = LayoutLed(box, text, style.DecimalPoint);

    if (FBitmap && key == FKey && FiguresStandApart(layout)) {
        // Equal keys mean the same size, style and shape, so both layouts have the same figures in
        // the same order and can be compared by index.
        const TLedLayout before = LayoutLed(box, FText, style.DecimalPoint);
        for (std::size_t i = 0; i < layout.Figures.size(); ++i) {
            if (layout.Figures[i].Digit == before.Figures[i].Digit) continue;
            RECT part = LedFigureBounds(layout.Figures[i]);
            IntersectRect(&part, &part, &r);
            {
                // The clip keeps the background from wiping out the unchanged figures; the saved
                // state ends with this block, before the figure is drawn.
                vclgdi::SavedState saved(FBitmap->Get());
                IntersectClipRect(FBitmap->Get(), part.left, part.top, part.right, part.bottom);
                paintBackground(FBitmap->Get());
            }
            DrawLedFigure(FBitmap->Get(), r, layout, i, style);
        }
    } else {
        FBitmap = std::make_unique<vclgdi::MemoryDC>(dc, size.cx, size.cy);
        if (!FBitmap->Ok()) {
            // Without a usable bitmap nothing may be kept, so the next call starts afresh.
            Clear();
            DrawLed(dc, r, text, style);  // over the background already in dc
            return;
        }
        paintBackground(FBitmap->Get());
        DrawLed(FBitmap->Get(), r, text, style);
    }
    FKey = std::move(key);
    FText = text;
    BitBlt(dc, 0, 0, size.cx, size.cy, FBitmap->Get(), 0, 0, SRCCOPY);
}

}  // namespace smooth
