#pragma once
// Small owners of GDI handles used while painting, by the class library and the
// controls built on it.
#include <windows.h>

#include <cstdint>

namespace vclgdi {

// The screen's DC, for measuring text.
class ScreenDC {
public:
    ScreenDC() : FDC(GetDC(nullptr)) {}
    ~ScreenDC() {
        if (FDC) ReleaseDC(nullptr, FDC);
    }
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    HDC Get() const { return FDC; }

private:
    HDC FDC;
};

// A memory DC with a bitmap of its own, compatible with another DC.
class MemoryDC {
public:
    MemoryDC(HDC like, int width, int height)
        : FDC(CreateCompatibleDC(like)),
          FBitmap(CreateCompatibleBitmap(like, width > 0 ? width : 1, height > 0 ? height : 1)) {
        if (FDC && FBitmap) FOld = SelectObject(FDC, FBitmap);
    }
    ~MemoryDC() {
        if (FOld) SelectObject(FDC, FOld);
        if (FBitmap) DeleteObject(FBitmap);
        if (FDC) DeleteDC(FDC);
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    bool Ok() const { return FOld != nullptr; }
    HDC Get() const { return FDC; }

private:
    HDC FDC;
    HBITMAP FBitmap;
    HGDIOBJ FOld = nullptr;
};

// Selects an object into a DC for the lifetime of this value.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ obj) : FDC(dc), FOld(obj ? SelectObject(dc, obj) : nullptr) {}
    ~Selected() {
        if (FOld) SelectObject(FDC, FOld);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC FDC;
    HGDIOBJ FOld;
};

// SaveDC / RestoreDC around a change of origin or clipping.
class SavedState {
public:
    explicit SavedState(HDC dc) : FDC(dc), FId(SaveDC(dc)) {}
    ~SavedState() {
        if (FId) RestoreDC(FDC, FId);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    HDC FDC;
    int FId;
};

// The kind of bitmap selected into a memory DC: its bits per pixel and planes,
// and whether it is a DIB section (GDI+ blends into those otherwise); 0 for none.
// Kept pixels stand in only for a bitmap of their own kind.
inline std::intptr_t BitmapKind(HDC dc) {
    DIBSECTION dib{};
    HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    const int size = bitmap ? GetObjectW(bitmap, sizeof dib, &dib) : 0;
    if (size <= 0) return 0;
    const int isDib = size == int(sizeof dib) ? 1 : 0;
    return (std::intptr_t(dib.dsBm.bmBitsPixel) * 16 + dib.dsBm.bmPlanes) * 2 + isDib;
}

inline void FillSolid(HDC dc, const RECT& r, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    if (!brush) return;
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

}  // namespace vclgdi
