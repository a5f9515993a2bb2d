// The bevel: a line or a frame in the 3D shadow and highlight colours.
#include "vcl/extctrls.h"

#include <utility>

#include "vcl/gdiutil.h"

// Paints a bevel as solid strips, each one pixel thick, in two system colours. The setters store a
// changed shape or style and then invalidate; Paint reads both fields with the current size and
// picks the strips afresh on each call. ReadProperty goes through the same setters and leaves
// names it does not handle to the base class.
TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FWidth = 50;
    FHeight = 50;
}

void TBevel::SetShape(TBevelShape shape) {
    if (shape == FShape) return;
    FShape = shape;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle style) {
    if (style == FStyle) return;
    FStyle = style;
    Invalidate();
}

void TBevel::Paint(HDC dc) {
    // Lowered: shadow first (top, left), highlight second; raised the other way.
    COLORREF first = ColorToRGB(clBtnShadow), second = ColorToRGB(clBtnHighlight);
    if (FStyle == bsRaised) std::swap(first, second);
    const int w = FWidth, h = FHeight;
    auto fill = [dc](int l, int t, int r, int b, COLORREF c) {
        vclgdi::FillSolid(dc, RECT{l, t, r, b}, c);
    };
    // The bottom and right strips come last, so the top right and bottom left corner pixels take
    // the bottomRight colour.
    auto frame = [&fill](int l, int t, int r, int b, COLORREF topLeft, COLORREF bottomRight) {
        fill(l, t, r, t + 1, topLeft);
        fill(l, t, l + 1, b, topLeft);
        fill(l, b - 1, r, b, bottomRight);
        fill(r - 1, t, r, b, bottomRight);
    };
    switch (FShape) {
    case bsBox:
        frame(0, 0, w, h, first, second);
        break;
    case bsFrame:  // an etched groove: two frames, one pixel apart
        // Order matters: the two frames cross at two pixels, and the one drawn last wins there. At
        // 50 by 50 this one covers 1 to 49 and the next 0 to 48.
        frame(1, 1, w, h, second, second);
        frame(0, 0, w - 1, h - 1, first, first);
        break;
    case bsTopLine:
        fill(0, 0, w, 1, first);
        fill(0, 1, w, 2, second);
        break;
    case bsBottomLine:
        fill(0, h - 2, w, h - 1, first);
        fill(0, h - 1, w, h, second);
        break;
    case bsLeftLine:
        fill(0, 0, 1, h, first);
        fill(1, 0, 2, h, second);
        break;
    case bsRightLine:
        fill(w - 2, 0, w - 1, h, first);
        fill(w - 1, 0, w, h, second);
        break;
    case bsSpacer:
        break;
    }
}

bool TBevel::ReadProperty(const std::string& name, const TValue& value, TReader& reader) {
    if (name == "Shape") {
        // Must stay in the order of TBevelShape, as the index found here is cast straight to it.
        static const char* const shapes[] = {"bsBox",        "bsFrame",    "bsTopLine",
                                             "bsBottomLine", "bsLeftLine", "bsRightLine",
                                             "bsSpacer"};
        SetShape(static_cast<TBevelShape>(IdentIndex(value, shapes, L"bevel shape")));
        return true;
    }
    if (name == "Style") {
        static const char* const styles[] = {"bsLowered", "bsRaised"};
        SetStyle(static_cast<TBevelStyle>(IdentIndex(value, styles, L"bevel style")));
        return true;
    }
    return TGraphicControl::ReadProperty(name, value, reader);
}
