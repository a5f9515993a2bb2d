// Colours, fonts, paths and brushes shared by the smooth controls' drawing.
#include <algorithm>

#include "smooth/gdip.h"

using namespace Gdiplus;

namespace smooth {

Color ToGdip(TColor color, int opacity) {
    COLORREF rgb = static_cast<COLORREF>(color) & 0x00FFFFFF;
    if ((static_cast<std::uint32_t>(color) & 0xFF000000u) == 0xFF000000u)
        rgb = GetSysColor(color & 0xFF);
    const BYTE a = static_cast<BYTE>(std::clamp(opacity, 0, 255));
    return Color(a, GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

void PrepareGraphics(Graphics& g, HDC dc) {
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    // Pixel (x, y) covers [x, x+1) x [y, y+1): rectangles on whole numbers fill whole pixels.
    g.SetPixelOffsetMode(PixelOffsetModeHalf);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    g.SetCompositingQuality(CompositingQualityHighQuality);
    // GDI+ under Wine leaves the DC's clipping out of its visible bounds, and a
    // fill then works on all of the bitmap it could reach. Where the DC's units
    // are its pixels, the clipping's box in GDI+'s own clip keeps both to it.
    RECT box;
    if (GetMapMode(dc) == MM_TEXT && GetGraphicsMode(dc) == GM_COMPATIBLE &&
        GetClipBox(dc, &box) != ERROR)
        g.SetClip(RectF(static_cast<REAL>(box.left), static_cast<REAL>(box.top),
                        static_cast<REAL>(box.right - box.left),
                        static_cast<REAL>(box.bottom - box.top)),
                  CombineModeIntersect);
}

namespace {

bool DrawnBounds(Graphics& g, RectF& bounds) {
    if (g.GetVisibleClipBounds(&bounds) != Ok) return false;
    bounds.Inflate(1, 1);
    return true;
}

}  // namespace

bool MayShow(Graphics& g, const RectF& r) {
    RectF drawn;
    if (!DrawnBounds(g, drawn)) return true;
    return r.X < drawn.X + drawn.Width && drawn.X < r.X + r.Width && r.Y < drawn.Y + drawn.Height &&
           drawn.Y < r.Y + r.Height;
}

bool MayShow(Graphics& g, const Region& r) {
    RectF drawn;
    return !DrawnBounds(g, drawn) || r.IsVisible(drawn);
}

TGdipFont::TGdipFont(const TFontDesc& desc) {
    FFamily = std::make_unique<FontFamily>(desc.Name.c_str());
    if (FFamily->GetLastStatus() != Gdiplus::Ok) {
        FFellBack = true;
        const FontFamily* generic = FontFamily::GenericSansSerif();
        FFamily.reset(generic ? generic->Clone() : nullptr);
        if (!FFamily || FFamily->GetLastStatus() != Gdiplus::Ok) return;
    }
    const INT style =
        desc.Style & (FontStyleBold | FontStyleItalic | FontStyleUnderline | FontStyleStrikeout);
    const float emUnits = std::max<float>(1, FFamily->GetEmHeight(style));
    const float cellUnits =
        static_cast<float>(FFamily->GetCellAscent(style) + FFamily->GetCellDescent(style));
    if (desc.Height < 0)
        FEm = -desc.Height;
    else if (desc.Height > 0)
        FEm = cellUnits > 0 ? desc.Height * emUnits / cellUnits : desc.Height;
    else
        FEm = 11;
    FLineHeight = FEm * FFamily->GetLineSpacing(style) / emUnits;
    FFont = std::make_unique<Gdiplus::Font>(FFamily.get(), FEm, style, UnitPixel);
    if (FFont->GetLastStatus() != Gdiplus::Ok) FFont.reset();
}

void AddRoundRect(GraphicsPath& path, const RectF& r, float radius, bool topLeft, bool topRight,
                  bool bottomRight, bool bottomLeft) {
    const float rad = std::max(0.0f, std::min({radius, r.Width / 2, r.Height / 2}));
    const float d = rad * 2;
    const float x1 = r.X, y1 = r.Y, x2 = r.X + r.Width, y2 = r.Y + r.Height;
    path.StartFigure();
    if (topLeft && rad > 0)
        path.AddArc(x1, y1, d, d, 180, 90);
    else
        path.AddLine(x1, y1, x1, y1);
    if (topRight && rad > 0)
        path.AddArc(x2 - d, y1, d, d, 270, 90);
    else
        path.AddLine(x2, y1, x2, y1);
    if (bottomRight && rad > 0)
        path.AddArc(x2 - d, y2 - d, d, d, 0, 90);
    else
        path.AddLine(x2, y2, x2, y2);
    if (bottomLeft && rad > 0)
        path.AddArc(x1, y2 - d, d, d, 90, 90);
    else
        path.AddLine(x1, y2, x1, y2);
    path.CloseFigure();
}

std::unique_ptr<Brush> MakeGradientBrush(const RectF& r, TGDIPGradient kind, TColor from,
                                         int fromOpacity, TColor to, int toOpacity) {
    if (IsNone(from) && IsNone(to)) return nullptr;
    if (IsNone(from)) return std::make_unique<SolidBrush>(ToGdip(to, toOpacity));
    if (IsNone(to) || kind == gtSolid || (from == to && fromOpacity == toOpacity))
        return std::make_unique<SolidBrush>(ToGdip(from, fromOpacity));
    const LinearGradientMode mode =
        kind == gtHorizontal ? LinearGradientModeHorizontal : LinearGradientModeVertical;
    // Mirrored tiling keeps the colour continuous past the ends, where rounding
    // would otherwise wrap one line of the far colour onto the near edge.
    RectF span = r;
    if (span.Width < 1) span.Width = 1;
    if (span.Height < 1) span.Height = 1;
    auto brush = std::make_unique<LinearGradientBrush>(span, ToGdip(from, fromOpacity),
                                                       ToGdip(to, toOpacity), mode);
    brush->SetWrapMode(WrapModeTileFlipXY);
    return brush;
}

}  // namespace smooth
