#pragma once
// A 32-bit top-down memory bitmap selected into a memory DC, for pixel checks.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct TRgb {
    int r, g, b;
};

class TDib {
public:
    TDib(int width, int height, COLORREF background);
    ~TDib();
    TDib(const TDib&) = delete;
    TDib& operator=(const TDib&) = delete;

    HDC DC() const { return FDC; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    RECT Rect() const { return {0, 0, FWidth, FHeight}; }
    TRgb At(int x, int y) const;
    // Writes the bitmap as a .bmp file; false when it cannot.
    bool SaveBmp(const std::wstring& path) const;

private:
    int FWidth, FHeight;
    HDC FDC = nullptr;
    HBITMAP FBitmap = nullptr;
    HGDIOBJ FOld = nullptr;
    std::uint32_t* FBits = nullptr;
};

TRgb Rgb(COLORREF c);
// Largest difference of the three channels.
int Distance(const TRgb& a, const TRgb& b);
// c at opacity alpha over back.
TRgb Blend(const TRgb& back, const TRgb& c, int alpha);
std::string ToString(const TRgb& c);

// A copy of a bitmap's pixels, kept to compare with later pictures.
struct TPixels {
    int width = 0, height = 0;
    std::vector<TRgb> at;
};
TPixels PixelsOf(const TDib& dib);
// Those of any DC, in the rectangle of that size at its origin.
TPixels PixelsOf(HDC dc, int width, int height);
// The window repainted at once (WM_PAINT, double-buffered as on the screen) and
// its client area read back from the screen.
TPixels RepaintedWindow(HWND h);
// Where the two differ: none (empty), or how many pixels and the first of them.
std::string Difference(const TPixels& a, const TPixels& b);
