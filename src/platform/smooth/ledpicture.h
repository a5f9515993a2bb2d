#pragma once
// Smooth controls: the LED clock's last picture, kept over its kept background.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "smooth/styles.h"
#include "vcl/gdiutil.h"

namespace smooth {

// A new value draws again only the figures whose digit changed, each over its
// own piece of background; anything else draws the whole picture again.
class TLedPicture {
public:
    // Draws text in style into the rectangle of that size at dc's origin, over
    // the background that paintBackground draws into a DC like dc and whose
    // version is background.
    void Draw(HDC dc, SIZE size, const std::wstring& text, const TLedStyle& style,
              unsigned background, const std::function<void(HDC)>& paintBackground);
    // Forgets the picture.
    void Clear();

private:
    std::unique_ptr<vclgdi::MemoryDC> FBitmap;
    std::vector<std::intptr_t> FKey;  // what the picture was drawn from, but the digits
    std::wstring FText;
};

}  // namespace smooth
