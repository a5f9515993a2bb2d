// The panel's body, border and shadow, and its underlined caption.
#include "smooth/draw_panel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "smooth/draw_text.h"

using namespace Gdiplus;

namespace smooth {
namespace {

bool RoundsTop(const TFillStyle& f) { return f.RoundingType == rtTop || f.RoundingType == rtBoth; }
bool RoundsBottom(const TFillStyle& f) {
    return f.RoundingType == rtBottom || f.RoundingType == rtBoth;
}

// Whether a part drawn from these colours covers its pixels completely.
bool OpaqueColors(TColor from, int fromOpacity, TColor to, int toOpacity) {
    return !(IsNone(from) && IsNone(to)) && (IsNone(from) || fromOpacity >= 255) &&
           (IsNone(to) || toOpacity >= 255);
}

bool OpaqueBody(const TFillStyle& f) {
    if (gtNone == f.GradientType) return false;
    const bool upper = OpaqueColors(f.Color, f.Opacity, f.ColorTo, f.OpacityTo);
    if (IsNone(f.ColorMirror) && IsNone(f.ColorMirrorTo)) return upper;
    return upper &&
           OpaqueColors(f.ColorMirror, f.OpacityMirror, f.ColorMirrorTo, f.OpacityMirrorTo);
}

// Takes from the shadow's area what an opaque body hides for certain: two bands
// across the body that keep a margin from its edges and rounded corners, whose
// anti-aliased pixels let the shadow through. False when the body hides nothing.
bool ExcludeHidden(Region& shadow, const RectF& body, const TFillStyle& f) {
    if (!OpaqueBody(f)) return false;
    constexpr float margin = 2;
    const float inset = margin + static_cast<float>(std::max(0, f.Rounding));
    const RectF across(body.X + margin, body.Y + inset, body.Width - 2 * margin,
                       body.Height - 2 * inset);
    const RectF down(body.X + inset, body.Y + margin, body.Width - 2 * inset,
                     body.Height - 2 * margin);
    bool any = false;
    for (const RectF& hidden : {across, down})
        if (hidden.Width > 0 && hidden.Height > 0) {
            shadow.Exclude(hidden);
            any = true;
        }
    return any;
}

// A soft band along the right and bottom: nested copies of the body, each pushed
// one pixel further out, whose opacities add up to a fade from ShadowOpacity at
// the body's edge to nothing at ShadowOffset. Each copy is nearly the body's
// size, so they are drawn only where they can be seen, and not at all when that
// lies outside what is being drawn (a child's background).
void DrawShadow(Graphics& g, const RectF& body, const TFillStyle& f) {
    const int n = f.ShadowOffset;
    if (n <= 0 || IsNone(f.ShadowColor) || f.ShadowOpacity <= 0) return;
    const float offset = static_cast<float>(n);
    Region showing(RectF(body.X + offset, body.Y + offset, body.Width, body.Height));
    const bool hidden = ExcludeHidden(showing, body, f);
    if (!MayShow(g, showing)) return;
    const GraphicsState saved = g.Save();
    if (hidden) g.SetClip(&showing, CombineModeIntersect);
    const double peak = std::clamp(f.ShadowOpacity, 0, 255) / 255.0;
    // target[k]: the opacity wanted k pixels out from the body's edge.
    std::vector<double> target(n + 1, 0.0);
    for (int k = 0; k < n; ++k) {
        const double t = static_cast<double>(n - k) / n;
        target[k] = peak * t * t;
    }
    for (int k = n - 1; k >= 0; --k) {
        // The layer reaching k+1 pixels out; outer layers are already down.
        const double layer = 1.0 - (1.0 - target[k]) / (1.0 - target[k + 1]);
        const int alpha = static_cast<int>(std::lround(layer * 255));
        if (alpha <= 0) continue;
        const RectF r(body.X + n, body.Y + n, body.Width - n + k + 1, body.Height - n + k + 1);
        if (r.Width <= 0 || r.Height <= 0) continue;
        GraphicsPath path;
        AddRoundRect(path, r, static_cast<float>(f.Rounding), RoundsTop(f), RoundsTop(f),
                     RoundsBottom(f), RoundsBottom(f));
        SolidBrush brush(ToGdip(f.ShadowColor, alpha));
        g.FillPath(&brush, &path);
    }
    g.Restore(saved);
}

void FillPart(Graphics& g, const RectF& part, bool roundTop, bool roundBottom, float radius,
              TGDIPGradient kind, TColor from, int fromOpacity, TColor to, int toOpacity) {
    if (part.Height <= 0 || part.Width <= 0) return;
    const auto brush = MakeGradientBrush(part, kind, from, fromOpacity, to, toOpacity);
    if (!brush) return;
    GraphicsPath path;
    AddRoundRect(path, part, radius, roundTop, roundTop, roundBottom, roundBottom);
    g.FillPath(brush.get(), &path);
}

}  // namespace

RectF FillBody(const RECT& r, const TFillStyle& fill) {
    const int off = std::max(0, fill.ShadowOffset);
    const float w = static_cast<float>(std::max<LONG>(0, r.right - r.left - off));
    const float h = static_cast<float>(std::max<LONG>(0, r.bottom - r.top - off));
    return RectF(static_cast<REAL>(r.left), static_cast<REAL>(r.top), w, h);
}

void DrawFill(Graphics& g, const RECT& r, const TFillStyle& f) {
    const RectF body = FillBody(r, f);
    if (body.Width <= 0 || body.Height <= 0) return;
    DrawShadow(g, body, f);

    const float radius = static_cast<float>(std::max(0, f.Rounding));
    if (gtNone != f.GradientType) {
        if (IsNone(f.ColorMirror) && IsNone(f.ColorMirrorTo)) {
            FillPart(g, body, RoundsTop(f), RoundsBottom(f), radius, f.GradientType, f.Color,
                     f.Opacity, f.ColorTo, f.OpacityTo);
        } else {
            // Whole pixels for the seam: two anti-aliased half-covered rows would let
            // the background through between the halves.
            const float upper = std::floor(body.Height / 2);
            const RectF top(body.X, body.Y, body.Width, upper);
            const RectF bottom(body.X, body.Y + upper, body.Width, body.Height - upper);
            FillPart(g, top, RoundsTop(f), false, radius, f.GradientType, f.Color, f.Opacity,
                     f.ColorTo, f.OpacityTo);
            FillPart(g, bottom, false, RoundsBottom(f), radius, f.GradientMirrorType, f.ColorMirror,
                     f.OpacityMirror, f.ColorMirrorTo, f.OpacityMirrorTo);
        }
    }

    if (!IsNone(f.BorderColor) && f.BorderWidth > 0 && f.BorderOpacity > 0) {
        // A filled ring rather than a pen: fills land on whole pixels alike under
        // every GDI+, pens at half coordinates do not.
        const float bw = static_cast<float>(f.BorderWidth);
        const RectF inner(body.X + bw, body.Y + bw, body.Width - 2 * bw, body.Height - 2 * bw);
        GraphicsPath ring(FillModeAlternate);
        AddRoundRect(ring, body, radius, RoundsTop(f), RoundsTop(f), RoundsBottom(f),
                     RoundsBottom(f));
        if (inner.Width > 0 && inner.Height > 0)
            AddRoundRect(ring, inner, std::max(0.0f, radius - bw), RoundsTop(f), RoundsTop(f),
                         RoundsBottom(f), RoundsBottom(f));
        SolidBrush brush(ToGdip(f.BorderColor, f.BorderOpacity));
        g.FillPath(&brush, &ring);
    }
}

void DrawFill(HDC dc, const RECT& r, const TFillStyle& fill) {
    if (!EnsureGdiplus()) return;
    Graphics g(dc);
    PrepareGraphics(g, dc);
    DrawFill(g, r, fill);
}

void DrawPanel(HDC dc, const RECT& r, const TFillStyle& fill, const TPanelCaptionStyle& caption,
               const std::wstring& text) {
    if (!EnsureGdiplus()) return;
    Graphics g(dc);
    PrepareGraphics(g, dc);
    DrawFill(g, r, fill);
    const RectF body = FillBody(r, fill);
    if (body.Width <= 0 || body.Height <= 0) return;
    const RectF place = DrawGradientText(g, text, body, caption.Text);
    if (caption.Line && !IsNone(caption.LineColor) && place.Height > 0) {
        const float bw = IsNone(fill.BorderColor) ? 0.0f : static_cast<float>(fill.BorderWidth);
        const float row = std::floor(place.Y + place.Height);
        const RectF line(body.X + bw, row, body.Width - 2 * bw, 1);
        if (row < body.Y + body.Height - bw && MayShow(g, line)) {
            SolidBrush brush(ToGdip(caption.LineColor));
            g.FillRectangle(&brush, line);
        }
    }
}

}  // namespace smooth
