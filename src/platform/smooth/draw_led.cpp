// Seven-segment figures and separator dots for the LED clock.
#include "smooth/draw_led.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Gdiplus;

namespace smooth {
namespace {

// Share of the cell and of the height that a figure takes, and its forward lean.
constexpr float FigureHeight = 0.80f;
constexpr float FigureWidthOfCell = 0.64f;
constexpr float FigureAspect = 0.52f;
constexpr float StrokeOfFigure = 0.20f;
constexpr float Slant = 0.07f;

struct TFigureFrame {
    float x, y, w, h;  // the figure's box
    float t;           // stroke thickness
    float mid() const { return y + h / 2; }
    // Leans the figure forward: the top moves right, the bottom left.
    PointF At(float px, float py) const { return PointF(px + Slant * (mid() - py), py); }
};

std::array<PointF, 6> Horizontal(const TFigureFrame& f, float xl, float xr, float y) {
    const float h = f.t / 2, g = std::max(1.0f, f.t * 0.15f);
    return {f.At(xl + g, y), f.At(xl + g + h, y - h), f.At(xr - g - h, y - h),
            f.At(xr - g, y), f.At(xr - g - h, y + h), f.At(xl + g + h, y + h)};
}

std::array<PointF, 6> Vertical(const TFigureFrame& f, float x, float y1, float y2) {
    const float h = f.t / 2, g = std::max(1.0f, f.t * 0.15f);
    return {f.At(x, y1 + g), f.At(x + h, y1 + g + h), f.At(x + h, y2 - g - h),
            f.At(x, y2 - g), f.At(x - h, y2 - g - h), f.At(x - h, y1 + g + h)};
}

PointF Centre(const std::array<PointF, 6>& p) {
    // Opposite corners 0 and 3 are the segment's two tips.
    return PointF((p[0].X + p[3].X) / 2, (p[0].Y + p[3].Y) / 2);
}

}  // namespace

unsigned LedSegmentsOf(int digit) {
    static const unsigned table[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    return digit >= 0 && digit <= 9 ? table[digit] : 0;
}

TLedLayout LayoutLed(const RectF& r, const std::wstring& text, bool decimalPoint) {
    TLedLayout layout;
    const int digits = static_cast<int>(
        std::count_if(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }));
    if (digits == 0 || r.Width <= 0 || r.Height <= 0) return layout;
    const float cell = r.Width / digits;
    TFigureFrame f{};
    f.h = r.Height * FigureHeight;
    f.y = r.Y + (r.Height - f.h) / 2;
    f.w = std::min(cell * FigureWidthOfCell, f.h * FigureAspect);
    f.t = std::max(1.0f, std::min(f.w, f.h) * StrokeOfFigure);
    layout.DotRadius = f.t * 0.55f;

    int index = 0;
    for (wchar_t c : text) {
        if (c == L' ') continue;
        if (c < L'0' || c > L'9') {
            // Centred on the boundary between the cells of the figures it separates.
            const float bx = std::clamp(r.X + index * cell, r.X + layout.DotRadius,
                                        r.X + r.Width - layout.DotRadius);
            if (decimalPoint) {
                layout.Dots.push_back(f.At(bx, f.y + f.h - f.t / 2));
            } else {
                layout.Dots.push_back(f.At(bx, f.y + f.h * 0.30f));
                layout.Dots.push_back(f.At(bx, f.y + f.h * 0.70f));
            }
            continue;
        }
        f.x = r.X + index * cell + (cell - f.w) / 2;
        const float h = f.t / 2;
        const float xl = f.x + h, xr = f.x + f.w - h;
        const float yt = f.y + h, ym = f.mid(), yb = f.y + f.h - h;
        TLedFigure fig;
        fig.Digit = c - L'0';
        fig.Segments[segTop] = Horizontal(f, xl, xr, yt);
        fig.Segments[segUpperRight] = Vertical(f, xr, yt, ym);
        fig.Segments[segLowerRight] = Vertical(f, xr, ym, yb);
        fig.Segments[segBottom] = Horizontal(f, xl, xr, yb);
        fig.Segments[segLowerLeft] = Vertical(f, xl, ym, yb);
        fig.Segments[segUpperLeft] = Vertical(f, xl, yt, ym);
        fig.Segments[segMiddle] = Horizontal(f, xl, xr, ym);
        for (int s = 0; s < 7; ++s) fig.Centers[s] = Centre(fig.Segments[s]);
        layout.Figures.push_back(fig);
        ++index;
    }
    return layout;
}

RECT LedFigureBounds(const TLedFigure& fig) {
    float left = fig.Segments[0][0].X, right = left, top = fig.Segments[0][0].Y, bottom = top;
    for (const auto& segment : fig.Segments)
        for (const PointF& p : segment) {
            left = std::min(left, p.X);
            right = std::max(right, p.X);
            top = std::min(top, p.Y);
            bottom = std::max(bottom, p.Y);
        }
    // A pixel to spare on each side for the edge pixels a fill touches.
    return {static_cast<LONG>(std::floor(left)) - 1, static_cast<LONG>(std::floor(top)) - 1,
            static_cast<LONG>(std::ceil(right)) + 1, static_cast<LONG>(std::ceil(bottom)) + 1};
}

namespace {

RectF BoxOf(const RECT& r) {
    return RectF(static_cast<REAL>(r.left), static_cast<REAL>(r.top),
                 static_cast<REAL>(r.right - r.left), static_cast<REAL>(r.bottom - r.top));
}

void AddSegments(GraphicsPath& path, const TLedFigure& fig, unsigned segments) {
    for (int s = 0; s < 7; ++s) {
        if (!(segments & (1u << s))) continue;
        path.StartFigure();
        path.AddPolygon(fig.Segments[s].data(), 6);
    }
}

constexpr unsigned AllSegments = 0x7F;

// Draws figures of a layout with one Graphics: the unlit segments of those asked
// for in one fill, then each figure's lit segments in a fill of its own, in one
// gradient over the whole clock so that every figure has the same colours. A
// figure drawn again alone so comes out as it did among the others.
class TLedPainter {
public:
    TLedPainter(HDC dc, const RECT& r, const TLedLayout& layout, const TLedStyle& style)
        : FGraphics(dc), FLayout(layout), FStyle(style),
          FLit(MakeGradientBrush(BoxOf(r), style.GradientType, style.ColorStart, 255,
                                 style.ColorEnd, 255)) {
        PrepareGraphics(FGraphics, dc);
    }

    void Unlit(std::size_t first, std::size_t last) {
        if (IsNone(FStyle.ColorOff) || FStyle.ColorOffOpacity <= 0) return;
        GraphicsPath off(FillModeWinding);
        for (std::size_t i = first; i < last; ++i)
            AddSegments(off, FLayout.Figures[i], AllSegments);
        SolidBrush brush(ToGdip(FStyle.ColorOff, FStyle.ColorOffOpacity));
        FGraphics.FillPath(&brush, &off);
    }
    void Lit(std::size_t index) {
        const TLedFigure& fig = FLayout.Figures[index];
        const unsigned on = LedSegmentsOf(fig.Digit);
        if (!FLit || !on) return;
        GraphicsPath lit(FillModeWinding);
        AddSegments(lit, fig, on);
        FGraphics.FillPath(FLit.get(), &lit);
    }
    void Dots() {
        if (!FLit || FLayout.Dots.empty()) return;
        GraphicsPath dots(FillModeWinding);
        const float d = FLayout.DotRadius * 2;
        for (const PointF& p : FLayout.Dots) dots.AddEllipse(p.X - d / 2, p.Y - d / 2, d, d);
        FGraphics.FillPath(FLit.get(), &dots);
    }

private:
    Graphics FGraphics;
    const TLedLayout& FLayout;
    const TLedStyle& FStyle;
    std::unique_ptr<Brush> FLit;
};

}  // namespace

void DrawLed(HDC dc, const RECT& r, const std::wstring& text, const TLedStyle& style) {
    if (!EnsureGdiplus()) return;
    const TLedLayout layout = LayoutLed(BoxOf(r), text, style.DecimalPoint);
    if (layout.Figures.empty() && layout.Dots.empty()) return;
    TLedPainter paint(dc, r, layout, style);
    paint.Unlit(0, layout.Figures.size());
    for (std::size_t i = 0; i < layout.Figures.size(); ++i) paint.Lit(i);
    paint.Dots();
}

void DrawLedFigure(HDC dc, const RECT& r, const TLedLayout& layout, std::size_t index,
                   const TLedStyle& style) {
    if (index >= layout.Figures.size() || !EnsureGdiplus()) return;
    TLedPainter paint(dc, r, layout, style);
    paint.Unlit(index, index + 1);
    paint.Lit(index);
}

}  // namespace smooth
