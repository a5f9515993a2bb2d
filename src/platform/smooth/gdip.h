#pragma once
// Smooth controls: GDI+ and the small helpers that every drawing function uses.
#include <windows.h>
#include <objidl.h>  // IStream, which <gdiplus.h> needs and WIN32_LEAN_AND_MEAN leaves out
#include <gdiplus.h>

#include <memory>
#include <string>

#include "smooth/styles.h"

namespace smooth {

// Starts GDI+ for the whole pack on first use (no background thread: its hidden
// window would answer DDE initiate broadcasts late); the shutdown is left to the
// layers' finalization. False when GDI+ could not start or is already shut down.
bool EnsureGdiplus();

// Lets a test or a caller that runs no finalization shut GDI+ down itself.
void ShutdownGdiplus();

inline bool IsNone(TColor color) { return color == clNone; }

// A TColor (0x00BBGGRR or a system colour) at an opacity 0..255.
Gdiplus::Color ToGdip(TColor color, int opacity = 255);

// Anti-aliasing, pixel edges on whole coordinates, grey-scale text smoothing;
// clipped to the box of dc's clipping, the DC that g draws on.
void PrepareGraphics(Gdiplus::Graphics& g, HDC dc);

// Whether anything of r can land where g draws (its visible clip, a pixel wider
// for the rounding of its bounds); true when that is unknown. Lets a drawing
// leave out what a child's small background cannot show.
bool MayShow(Gdiplus::Graphics& g, const Gdiplus::RectF& r);
// The same for a region: false when all of it lies outside.
bool MayShow(Gdiplus::Graphics& g, const Gdiplus::Region& r);

// A font by family name; the generic sans-serif family when the name is unknown.
class TGdipFont {
public:
    explicit TGdipFont(const TFontDesc& desc);
    TGdipFont(const TGdipFont&) = delete;
    TGdipFont& operator=(const TGdipFont&) = delete;

    bool Ok() const { return FFont != nullptr; }
    const Gdiplus::Font* Font() const { return FFont.get(); }
    float EmPixels() const { return FEm; }
    float LineHeight() const { return FLineHeight; }
    bool FellBack() const { return FFellBack; }

private:
    std::unique_ptr<Gdiplus::FontFamily> FFamily;
    std::unique_ptr<Gdiplus::Font> FFont;
    float FEm = 0;
    float FLineHeight = 0;
    bool FFellBack = false;
};

// Adds a rectangle to the path with the chosen corners rounded at radius.
void AddRoundRect(Gdiplus::GraphicsPath& path, const Gdiplus::RectF& r, float radius, bool topLeft,
                  bool topRight, bool bottomRight, bool bottomLeft);

// A brush for a two-colour gradient across r (gtSolid, gtVertical, gtHorizontal;
// other kinds draw vertically). Null when both colours are clNone.
std::unique_ptr<Gdiplus::Brush> MakeGradientBrush(const Gdiplus::RectF& r, TGDIPGradient kind,
                                                  TColor from, int fromOpacity, TColor to,
                                                  int toOpacity);

}  // namespace smooth
