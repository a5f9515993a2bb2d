// Gradient text for the panel's caption and the smooth label.
#include "smooth/draw_text.h"

using namespace Gdiplus;

namespace smooth {
namespace {

// No padding around the text, spaces measured: leading spaces are the only indent.
std::unique_ptr<StringFormat> LineFormat() {
    // GenericTypographic hands out one shared object, so the flags are set on a clone and other
    // users of that format keep theirs.
    const StringFormat* typographic = StringFormat::GenericTypographic();
    std::unique_ptr<StringFormat> format(typographic ? typographic->Clone() : new StringFormat());
    format->SetFormatFlags(format->GetFormatFlags() | StringFormatFlagsNoWrap |
                           StringFormatFlagsMeasureTrailingSpaces | StringFormatFlagsNoClip);
    return format;
}

}  // namespace

RectF PlaceText(Graphics& g, const std::wstring& text, const TGdipFont& font, const RectF& box,
                const TTextStyle& style) {
    // Stays 0 for empty text, a font that failed or a failed measurement; a centred line then
    // starts at the middle of the box.
    float width = 0;
    if (font.Ok() && !text.empty()) {
        RectF bounds;
        const auto format = LineFormat();
        if (g.MeasureString(text.c_str(), static_cast<INT>(text.size()), font.Font(), PointF(0, 0),
                            format.get(), &bounds) == Ok)
            width = bounds.Width;
    }
    // The font's line spacing, not the measured height, so an empty caption still takes a full
    // line and DrawPanel can place its underline.
    const float height = font.LineHeight();
    float x = box.X, y = box.Y;
    switch (style.Location) {
    case plTopCenter:
    case plCenterCenter:
    case plBottomCenter:
        // A box at 10, 200 wide, with text 60 wide gives 10 + 140 / 2 = 80. Text wider than the
        // box starts left of it; nothing clamps x.
        x = box.X + (box.Width - width) / 2;
        break;
    case plTopRight:
    case plCenterRight:
    case plBottomRight:
        x = box.X + box.Width - width;
        break;
    case plCustom:
        x = box.X + style.Left;
        break;
    default:
        break;
    }
    // Vertical placement is chosen separately; the top locations fall to the default and keep
    // box.Y.
    switch (style.Location) {
    case plCenterLeft:
    case plCenterCenter:
    case plCenterRight:
        y = box.Y + (box.Height - height) / 2;
        break;
    case plBottomLeft:
    case plBottomCenter:
    case plBottomRight:
        y = box.Y + box.Height - height;
        break;
    case plCustom:
        y = box.Y + style.Top;
        break;
    default:
        break;
    }
    return RectF(x, y, width, height);
}

RectF DrawGradientText(Graphics& g, const std::wstring& text, const RectF& box,
                       const TTextStyle& style) {
    const TGdipFont font(style.Font);
    const RectF place = PlaceText(g, text, font, box, style);
    if (!font.Ok() || text.empty()) return place;
    // Glyphs overhang their line's box sideways, but stay within half an em of
    // its top and bottom.
    RectF ink = place;
    // Inflate adds to both sides: an em of 20 widens the box by 20 left and right and by 10 above
    // and below.
    ink.Inflate(font.EmPixels(), font.EmPixels() / 2);
    if (!MayShow(g, ink)) return place;
    // The gradient spans the line itself rather than box, so the colours run the same wherever the
    // text stands. Null when both colours are clNone.
    const auto brush = MakeGradientBrush(place, gtVertical, style.ColorStart, style.Opacity,
                                         style.ColorEnd, style.OpacityTo);
    if (!brush) return place;
    // Must match the format PlaceText measured with, or the text would not fill the returned
    // rectangle.
    const auto format = LineFormat();
    g.DrawString(text.c_str(), static_cast<INT>(text.size()), font.Font(), PointF(place.X, place.Y),
                 format.get(), brush.get());
    return place;
}

void DrawSmoothText(HDC dc, const RECT& r, const std::wstring& text, const TTextStyle& style) {
    if (!EnsureGdiplus() || text.empty()) return;
    Graphics g(dc);
    PrepareGraphics(g, dc);
    const RectF box(static_cast<REAL>(r.left), static_cast<REAL>(r.top),
                    static_cast<REAL>(r.right - r.left), static_cast<REAL>(r.bottom - r.top));
    DrawGradientText(g, text, box, style);
}

}  // namespace smooth
