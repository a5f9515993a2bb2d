// The background of a windowed control: its colour or, where it is transparent,
// what its parents show there, which a control that repaints often keeps.
#include <cstdint>
#include <vector>

#include "vcl/controls.h"
#include "vcl/gdiutil.h"

namespace {

// Changes of the system's colours, fonts, settings or pixels per inch.
unsigned gDisplayChanges = 0;
// Kept backgrounds drawn so far: each drawing's version.
unsigned gKeptVersions = 0;

// Everything the parents' drawing behind a control depends on.
using TLookKey = std::vector<std::intptr_t>;

// Pixels that a bitmap made like the DC's own can hold: a memory DC whose
// logical units are its pixels.
bool Keepable(HDC dc) {
    return GetObjectType(dc) == OBJ_MEMDC && GetMapMode(dc) == MM_TEXT &&
           GetGraphicsMode(dc) == GM_COMPATIBLE;
}

}  // namespace

struct TWinControl::TKeptBackground {
    TLookKey key;
    std::unique_ptr<vclgdi::MemoryDC> bitmap;
    RECT inside{};  // the part of the control that lies inside all its parents
    unsigned version = 0;
};

void TWinControl::TKeptBackgroundDelete::operator()(TKeptBackground* kept) const { delete kept; }

void TWinControl::DisplayChanged() { ++gDisplayChanges; }

void TWinControl::SetKeepsBackground(bool keep) {
    if (!keep)
        FKeptBackground.reset();
    else if (!FKeptBackground)
        FKeptBackground.reset(new TKeptBackground);
}

unsigned TWinControl::BackgroundVersion(HDC dc) {
    const TKeptBackground* kept = CurrentKeptBackground(dc);
    return kept ? kept->version : 0;
}

void TWinControl::PaintBackground(HDC dc) {
    const SIZE size = ClientArea();
    if (!FTransparent || !FParent) {
        if (FColor != clNone)
            vclgdi::FillSolid(dc, RECT{0, 0, size.cx, size.cy}, ColorToRGB(FColor));
        return;
    }
    if (const TKeptBackground* kept = CurrentKeptBackground(dc)) {
        const RECT& r = kept->inside;
        if (BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, kept->bitmap->Get(),
                   r.left, r.top, SRCCOPY))
            return;
    }
    PaintParents(dc, size);
}

// What the parent shows here: its background, its content and its graphic
// children, moved so that our top left corner is the parent's (Left, Top).
void TWinControl::PaintParents(HDC dc, SIZE size) {
    vclgdi::SavedState saved(dc);
    IntersectClipRect(dc, 0, 0, size.cx, size.cy);
    OffsetViewportOrgEx(dc, -FLeft, -FTop, nullptr);
    FParent->PaintBackground(dc);
    FParent->PaintTo(dc);
}

// The kept bitmap, drawn again first when anything it was drawn from changed;
// null when it cannot stand in for drawing the parents into a DC like dc.
TWinControl::TKeptBackground* TWinControl::CurrentKeptBackground(HDC dc) {
    const SIZE size = ClientArea();
    if (!FKeptBackground || !FTransparent || !FParent || !Keepable(dc) || size.cx <= 0 ||
        size.cy <= 0)
        return nullptr;
    TLookKey key{std::intptr_t(gDisplayChanges),
                 vclgdi::BitmapKind(dc),
                 GetDeviceCaps(dc, LOGPIXELSX),
                 GetDeviceCaps(dc, LOGPIXELSY),
                 size.cx,
                 size.cy};
    // Up to the first opaque parent: each one's look and size, and where we lie
    // in it. The parents draw only the part of us that lies inside all of them.
    RECT inside{0, 0, size.cx, size.cy};
    POINT origin{0, 0};
    const TWinControl* c = this;
    for (; c->FTransparent && c->FParent; c = c->FParent) {
        const TWinControl* parent = c->FParent;
        const SIZE area = parent->ClientArea();
        origin.x += c->FLeft;
        origin.y += c->FTop;
        const RECT parentRect{-origin.x, -origin.y, area.cx - origin.x, area.cy - origin.y};
        IntersectRect(&inside, &inside, &parentRect);
        key.insert(key.end(), {c->FLeft, c->FTop, reinterpret_cast<std::intptr_t>(parent),
                               std::intptr_t(parent->FLookChanges), area.cx, area.cy});
    }
    // Over a parent that fills nothing the pixels are what the DC held before.
    if (c->FColor == clNone || IsRectEmpty(&inside)) return nullptr;

    TKeptBackground& kept = *FKeptBackground;
    if (!kept.bitmap || key != kept.key) {
        kept.key.clear();
        kept.bitmap = std::make_unique<vclgdi::MemoryDC>(dc, size.cx, size.cy);
        if (!kept.bitmap->Ok()) {
            kept.bitmap.reset();
            return nullptr;
        }
        PaintParents(kept.bitmap->Get(), size);
        kept.key = std::move(key);
        kept.inside = inside;
        kept.version = ++gKeptVersions ? gKeptVersions : ++gKeptVersions;
    }
    return &kept;
}
