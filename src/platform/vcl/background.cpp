// The background of a windowed control: its colour or, where it is transparent,
// what its parents show there; and pixels kept instead of drawing them again: the
// background of a control that repaints often, the look of a costly one.
#include <cstdint>
#include <functional>
#include <vector>

#include "vcl/controls.h"
#include "vcl/gdiutil.h"

namespace {

// Changes of the system's colours, fonts, settings or pixels per inch.
unsigned gDisplayChanges = 0;
// Kept pixels drawn so far: each drawing's version.
unsigned gKeptVersions = 0;

// Everything kept pixels were drawn from.
using TLookKey = std::vector<std::intptr_t>;

// Pixels that a bitmap made like the DC's own can hold: a memory DC whose
// logical units are its pixels.
bool Keepable(HDC dc) {
    return GetObjectType(dc) == OBJ_MEMDC && GetMapMode(dc) == MM_TEXT &&
           GetGraphicsMode(dc) == GM_COMPATIBLE;
}

bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

// Pixels of a control's client area, kept with what they were drawn from.
struct TWinControl::TKept {
    TLookKey key;
    std::unique_ptr<vclgdi::MemoryDC> bitmap;
    RECT inside{};  // the part of the control that lies inside all its parents
    unsigned version = 0;

    // What the parents' drawing behind control into a DC like dc depends on,
    // and the part of control they draw; false when kept pixels cannot stand in
    // for such a drawing.
    static bool Key(const TWinControl& control, HDC dc, TLookKey& key, RECT& inside);
    // Draws the pixels again with draw first when they were drawn from another
    // key; false when there is no bitmap for them.
    bool Update(HDC dc, SIZE size, TLookKey& newKey, const RECT& newInside,
                const std::function<void(HDC)>& draw);
};

void TWinControl::TKeptDelete::operator()(TKept* kept) const { delete kept; }

bool TWinControl::TKept::Key(const TWinControl& control, HDC dc, TLookKey& key, RECT& inside) {
    const SIZE size = control.ClientArea();
    if (!Keepable(dc) || size.cx <= 0 || size.cy <= 0) return false;
    key = {std::intptr_t(gDisplayChanges),
           vclgdi::BitmapKind(dc),
           GetDeviceCaps(dc, LOGPIXELSX),
           GetDeviceCaps(dc, LOGPIXELSY),
           size.cx,
           size.cy};
    // Up to the first opaque parent: each one's look and size, and where we lie
    // in it. The parents draw only the part of us that lies inside all of them.
    inside = RECT{0, 0, size.cx, size.cy};
    POINT origin{0, 0};
    const TWinControl* c = &control;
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
    return c->FColor != clNone && !IsRectEmpty(&inside);
}

bool TWinControl::TKept::Update(HDC dc, SIZE size, TLookKey& newKey, const RECT& newInside,
                                const std::function<void(HDC)>& draw) {
    if (bitmap && newKey == key) return true;
    key.clear();
    bitmap = std::make_unique<vclgdi::MemoryDC>(dc, size.cx, size.cy);
    if (!bitmap->Ok()) {
        bitmap.reset();
        return false;
    }
    draw(bitmap->Get());
    key = std::move(newKey);
    inside = newInside;
    version = ++gKeptVersions ? gKeptVersions : ++gKeptVersions;
    return true;
}

void TWinControl::DisplayChanged() { ++gDisplayChanges; }

void TWinControl::Keep(std::unique_ptr<TKept, TKeptDelete>& kept, bool keep) {
    if (!keep)
        kept.reset();
    else if (!kept)
        kept.reset(new TKept);
}

void TWinControl::SetKeepsBackground(bool keep) { Keep(FKeptBackground, keep); }

void TWinControl::SetKeepsLook(bool keep) { Keep(FKeptLook, keep); }

unsigned TWinControl::BackgroundVersion(HDC dc) {
    const TKept* kept = CurrentKeptBackground(dc);
    return kept ? kept->version : 0;
}

void TWinControl::PaintBackground(HDC dc) {
    const SIZE size = ClientArea();
    if (!FTransparent || !FParent) {
        if (FColor != clNone)
            vclgdi::FillSolid(dc, RECT{0, 0, size.cx, size.cy}, ColorToRGB(FColor));
        return;
    }
    if (const TKept* kept = CurrentKeptBackground(dc)) {
        const RECT& r = kept->inside;
        if (BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, kept->bitmap->Get(),
                   r.left, r.top, SRCCOPY))
            return;
    }
    PaintParents(dc, size);
}

void TWinControl::PaintLook(HDC dc) {
    RECT area;
    if (FKeptLook && GetClipBox(dc, &area) != ERROR)
        if (const TKept* look = CurrentKeptLook(dc, area))
            if (BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top,
                       look->bitmap->Get(), area.left, area.top, SRCCOPY))
                return;
    PaintBackground(dc);
    PaintTo(dc);
}

// What the parent shows here: its background, its content and its graphic
// children, moved so that our top left corner is the parent's (Left, Top).
void TWinControl::PaintParents(HDC dc, SIZE size) {
    vclgdi::SavedState saved(dc);
    IntersectClipRect(dc, 0, 0, size.cx, size.cy);
    OffsetViewportOrgEx(dc, -FLeft, -FTop, nullptr);
    FParent->PaintLook(dc);
}

// The kept bitmap, drawn again first when anything it was drawn from changed;
// null when it cannot stand in for drawing the parents into a DC like dc.
TWinControl::TKept* TWinControl::CurrentKeptBackground(HDC dc) {
    TLookKey key;
    RECT inside;
    if (!FKeptBackground || !FTransparent || !FParent || !TKept::Key(*this, dc, key, inside))
        return nullptr;
    const SIZE size = ClientArea();
    const bool current = FKeptBackground->Update(dc, size, key, inside,
                                                 [&](HDC to) { PaintParents(to, size); });
    return current ? FKeptBackground.get() : nullptr;
}

// The kept look, drawn again first when it or anything it was drawn from changed;
// null when it cannot stand in for drawing area into a DC like dc: outside its
// parents our drawing blends with what the DC held before.
TWinControl::TKept* TWinControl::CurrentKeptLook(HDC dc, const RECT& area) {
    TLookKey key;
    RECT inside;
    if (!FKeptLook || !TKept::Key(*this, dc, key, inside) || !Contains(inside, area))
        return nullptr;
    key.push_back(std::intptr_t(FLookChanges));
    const bool current = FKeptLook->Update(dc, ClientArea(), key, inside, [this](HDC to) {
        PaintBackground(to);
        PaintTo(to);
    });
    return current ? FKeptLook.get() : nullptr;
}
