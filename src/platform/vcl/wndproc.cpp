// The window procedure of the windowed controls, their painting and the mouse.
#include <windowsx.h>

#include <algorithm>
#include <memory>

#include "vcl/controls.h"
#include "vcl/cursors.h"
#include "vcl/forms.h"
#include "vcl/gdiutil.h"

namespace {

// The topmost visible graphic child at a client point, or null.
TGraphicControl* GraphicChildAt(const std::vector<TControl*>& children, POINT pt) {
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* g = dynamic_cast<TGraphicControl*>(*it);
        if (!g || !g->Visible()) continue;
        RECT r = g->BoundsRect();
        if (PtInRect(&r, pt)) return g;
    }
    return nullptr;
}

class PaintGuard {
public:
    explicit PaintGuard(HWND h) : FWnd(h), FDC(BeginPaint(h, &FPs)) {}
    ~PaintGuard() { EndPaint(FWnd, &FPs); }  // validates even when painting failed
    PaintGuard(const PaintGuard&) = delete;
    PaintGuard& operator=(const PaintGuard&) = delete;
    HDC DC() const { return FDC; }
    const RECT& Area() const { return FPs.rcPaint; }

private:
    HWND FWnd;
    PAINTSTRUCT FPs{};
    HDC FDC;
};

// The bitmap that paints go through, kept for the next paint: making it costs
// more than the clock's paint, once a second. It is made again only larger, with
// room to spare, so that the windows of a form, each of its own size, paint
// through one bitmap.
class PaintBuffer {
public:
    // The buffer for one paint: a memory DC like dc, at least of that size, black
    // in area as a new bitmap is; null when there is none, or when a paint that
    // this one interrupts has it.
    class Lease {
    public:
        Lease(HDC dc, int width, int height, const RECT& area)
            : FDC(Get().Take(dc, width, height, area)) {}
        ~Lease() {
            if (FDC && gBuffer) gBuffer->FInUse = false;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        HDC DC() const { return FDC; }

    private:
        HDC FDC;
    };

private:
    // The room to spare: a form's children are a little larger or smaller.
    static int RoundUp(int n) { return (n + 63) / 64 * 64; }

    HDC Take(HDC dc, int width, int height, const RECT& area) {
        if (FInUse) return nullptr;
        const int bits = GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
        if (FMem && width <= FWidth && height <= FHeight && bits == FBits) {
            PatBlt(FMem->Get(), area.left, area.top, area.right - area.left, area.bottom - area.top,
                   BLACKNESS);
        } else {
            if (FMem && bits == FBits) {
                width = std::max(width, FWidth);
                height = std::max(height, FHeight);
            }
            FMem.reset();
            const int w = RoundUp(width), h = RoundUp(height);
            auto mem = std::make_unique<vclgdi::MemoryDC>(dc, w, h);
            if (!mem->Ok()) return nullptr;
            FMem = std::move(mem);
            FWidth = w;
            FHeight = h;
            FBits = bits;
        }
        FInUse = true;
        return FMem->Get();
    }

    // The one buffer, made on first use and freed with the program's other
    // end-of-program work.
    static PaintBuffer& Get() {
        if (!gBuffer) {
            gBuffer = new PaintBuffer;
            AddFinalization([] {
                delete gBuffer;
                gBuffer = nullptr;
            });
        }
        return *gBuffer;
    }

    static PaintBuffer* gBuffer;
    std::unique_ptr<vclgdi::MemoryDC> FMem;
    int FWidth = 0, FHeight = 0, FBits = 0;
    bool FInUse = false;
};

PaintBuffer* PaintBuffer::gBuffer = nullptr;

// Everything into a bitmap first, then one copy to the screen: no flicker.
void PaintBuffered(TWinControl& c, HWND h) {
    PaintGuard paint(h);
    if (!paint.DC()) return;
    RECT client;
    GetClientRect(h, &client);
    if (client.right <= 0 || client.bottom <= 0) return;
    // Only what can show: a child reaching beyond its parent is cut there.
    RECT area = paint.Area(), shown;
    if (GetClipBox(paint.DC(), &shown) != ERROR) IntersectRect(&area, &area, &shown);
    if (IsRectEmpty(&area)) return;
    PaintBuffer::Lease lease(paint.DC(), client.right, client.bottom, area);
    // Without it (a paint inside a paint) a bitmap of its own, else straight to the screen.
    HDC mem = lease.DC();
    std::unique_ptr<vclgdi::MemoryDC> own;
    if (!mem) {
        own = std::make_unique<vclgdi::MemoryDC>(paint.DC(), client.right, client.bottom);
        if (own->Ok()) mem = own->Get();
    }
    HDC target = mem ? mem : paint.DC();
    {
        vclgdi::SavedState saved(target);
        IntersectClipRect(target, area.left, area.top, area.right, area.bottom);
        c.PaintLook(target);
    }
    if (mem)
        BitBlt(paint.DC(), area.left, area.top, area.right - area.left, area.bottom - area.top, mem,
               area.left, area.top, SRCCOPY);
}

}  // namespace

LRESULT TWinControl::WindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) FHandle = hwnd;  // the first messages already use it
    if (msg == WM_NCDESTROY) {
        // Also when the parent's window takes this one with it.
        if (FHandle == hwnd) FHandle = nullptr;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    return WndProc(msg, wParam, lParam);
}

LRESULT TWinControl::DefaultHandler(UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(FHandle, msg, wParam, lParam);
}

LRESULT TWinControl::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT draws the background with the rest
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_FONTCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_THEMECHANGED:
    case WM_DPICHANGED:
        DisplayChanged();
        break;
    case WM_PAINT:
        PaintBuffered(*this, FHandle);
        return 0;
    case WM_PRINTCLIENT:
        PaintLook(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == FHandle && LOWORD(lParam) == HTCLIENT) {
            TCursor cursor = FCursor;
            POINT pt;
            if (GetCursorPos(&pt) && ScreenToClient(FHandle, &pt))
                if (TGraphicControl* g = GraphicChildAt(FControls, pt))
                    if (g->Cursor() != crDefault) cursor = g->Cursor();
            if (cursor != crDefault) {
                LPCWSTR id = vclcursor::SystemCursor(cursor);
                ::SetCursor(id ? LoadCursorW(nullptr, id) : nullptr);
                return TRUE;
            }
        }
        break;  // the window class's arrow
    case WM_LBUTTONDOWN:
        SetCapture(FHandle);
        return 0;
    case WM_LBUTTONUP: {
        const bool pressed = GetCapture() == FHandle;
        if (pressed) ReleaseCapture();
        POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RECT client;
        GetClientRect(FHandle, &client);
        if (pressed && PtInRect(&client, pt)) {
            if (TGraphicControl* g = GraphicChildAt(FControls, pt)) {
                if (g->OnClick) g->OnClick(g);
            } else {
                Click();
            }
        }
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (TGraphicControl* g = GraphicChildAt(FControls, pt)) {
            if (g->OnDblClick) g->OnDblClick(g);
        } else {
            DblClick();
        }
        return 0;
    }
    case WM_SIZE:
        // Someone else moved or sized the child window: take its new bounds.
        if (FParent && wParam != SIZE_MINIMIZED) {
            RECT r;
            GetWindowRect(FHandle, &r);
            MapWindowPoints(HWND_DESKTOP, GetParent(FHandle), reinterpret_cast<POINT*>(&r), 2);
            if (r.right - r.left != FWidth || r.bottom - r.top != FHeight) {
                const int oldWidth = FWidth, oldHeight = FHeight;
                FLeft = r.left;
                FTop = r.top;
                FWidth = r.right - r.left;
                FHeight = r.bottom - r.top;
                if (!Loading()) Resized(oldWidth, oldHeight);
            }
        }
        break;
    default:
        break;
    }
    return DefaultHandler(msg, wParam, lParam);
}

void TWinControl::PaintTo(HDC dc) {
    Paint(dc);
    // Graphic children in their order, a later one over an earlier one.
    const std::vector<TControl*> children = FControls;
    for (TControl* c : children) {
        auto* g = dynamic_cast<TGraphicControl*>(c);
        if (!g || !g->Visible() || g->Width() <= 0 || g->Height() <= 0) continue;
        vclgdi::SavedState saved(dc);
        OffsetViewportOrgEx(dc, g->Left(), g->Top(), nullptr);
        IntersectClipRect(dc, 0, 0, g->Width(), g->Height());
        g->Paint(dc);
    }
}
