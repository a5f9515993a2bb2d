#pragma once
// Internal to the class library: small owners of GDI handles used while painting.
#include <windows.h>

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

inline void FillSolid(HDC dc, const RECT& r, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    if (!brush) return;
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

}  // namespace vclgdi
