/*
 * Gives the drawing tests a bitmap whose pixels can be read straight from memory, and helpers to
 * compare pictures. A TDib creates a memory DC with a 32-bit section selected into it, so GDI
 * draws through DC() while At reads the same memory. PixelsOf copies the pixels into a TPixels
 * that outlives the bitmap; another DC is first copied into a temporary TDib, and RepaintedWindow
 * uses that path for a window's client area. Difference then reports where two such copies part.
 */
#include "dib.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

TDib::TDib(int width, int height, COLORREF background) : FWidth(width), FHeight(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // The negative height puts the top row first in memory, so row y starts at y * FWidth.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    FDC = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    FBitmap = CreateDIBSection(FDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!FDC || !FBitmap) throw std::runtime_error("no memory bitmap");
    FBits = static_cast<std::uint32_t*>(bits);
    FOld = SelectObject(FDC, FBitmap);
    // A pixel is 0x00RRGGBB but a COLORREF is 0x00BBGGRR, so red and blue change places.
    const std::uint32_t px =
        (GetRValue(background) << 16) | (GetGValue(background) << 8) | GetBValue(background);
    std::fill(FBits, FBits + width * height, px);
}

TDib::~TDib() {
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(FDC, FOld);
    DeleteObject(FBitmap);
    DeleteDC(FDC);
}

TRgb TDib::At(int x, int y) const {
    // GDI may still hold batched drawing; without the flush FBits could show old pixels.
    GdiFlush();
    const std::uint32_t px = FBits[y * FWidth + x];
    return {static_cast<int>((px >> 16) & 0xFF), static_cast<int>((px >> 8) & 0xFF),
            static_cast<int>(px & 0xFF)};
}

bool TDib::SaveBmp(const std::wstring& path) const {
    GdiFlush();
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = FWidth;
    info.biHeight = -FHeight;
    info.biPlanes = 1;
    info.biBitCount = 32;
    const DWORD size = static_cast<DWORD>(FWidth * FHeight * 4);
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + size;
    FILE* f = _wfopen(path.c_str(), L"wb");
    if (!f) return false;
    const bool ok = fwrite(&file, sizeof(file), 1, f) == 1 &&
                    fwrite(&info, sizeof(info), 1, f) == 1 && fwrite(FBits, size, 1, f) == 1;
    return fclose(f) == 0 && ok;
}

TRgb Rgb(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

int Distance(const TRgb& a, const TRgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TRgb Blend(const TRgb& back, const TRgb& c, int alpha) {
    // The integer division cuts toward zero: from 240 to 128 at alpha 180 gives 240 - 79 = 161.
    auto mix = [alpha](int b, int v) { return b + (v - b) * alpha / 255; };
    return {mix(back.r, c.r), mix(back.g, c.g), mix(back.b, c.b)};
}

std::string ToString(const TRgb& c) {
    char text[40];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", c.r, c.g, c.b);
    return text;
}

TPixels PixelsOf(const TDib& dib) {
    TPixels p{dib.Width(), dib.Height(), {}};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.at.push_back(dib.At(x, y));
    return p;
}

TPixels PixelsOf(HDC dc, int width, int height) {
    TDib dib(width, height, RGB(255, 0, 255));
    if (!BitBlt(dib.DC(), 0, 0, width, height, dc, 0, 0, SRCCOPY))
        throw std::runtime_error("cannot read the pixels back");
    return PixelsOf(dib);
}

TPixels RepaintedWindow(HWND h) {
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT r{};
    GetClientRect(h, &r);
    HDC dc = GetDC(h);
    // Releases the DC even when PixelsOf throws.
    struct Release {
        HWND h;
        HDC dc;
        ~Release() { ReleaseDC(h, dc); }
    } release{h, dc};
    return PixelsOf(dc, r.right, r.bottom);
}

std::string Difference(const TPixels& a, const TPixels& b) {
    if (a.width != b.width || a.height != b.height) return "the sizes differ";
    int count = 0, first = -1;
    for (std::size_t i = 0; i < a.at.size(); ++i)
        if (Distance(a.at[i], b.at[i]) != 0 && count++ == 0) first = int(i);
    if (count == 0) return "";
    // Pixels are stored row by row, so index 405 in a width of 401 is the point (4, 1).
    return std::to_string(count) + " pixels, the first at (" + std::to_string(first % a.width) +
           ", " + std::to_string(first / a.width) + "): " + ToString(a.at[first]) + " against " +
           ToString(b.at[first]);
}
