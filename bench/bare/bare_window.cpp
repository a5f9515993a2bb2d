// The start-up benchmark's baseline: a program with one window of Zembrot's size
// (405 by 199) that fills its client area with one colour. Built twice: plain,
// and as bare_gdiplus_window with GDI+ started before the window and doing the fill.
#include <windows.h>
#ifdef BARE_GDIPLUS
#include <objidl.h>
#include <gdiplus.h>
#endif

namespace {

// WinMain makes the window and pumps messages until it is destroyed, while all drawing waits for
// WM_PAINT in WndProc, which fills the whole client area with this colour. In the GDI+ build the
// library is started before the window exists and shut down after the loop, so every paint falls
// between the two.
const COLORREF kFill = RGB(0x20, 0x80, 0xC0);

LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
#ifdef BARE_GDIPLUS
        {
            // The inner block destroys the Graphics and its brush before EndPaint gives the DC
            // back.
            Gdiplus::Graphics g(dc);
            Gdiplus::SolidBrush brush(
                Gdiplus::Color(GetRValue(kFill), GetGValue(kFill), GetBValue(kFill)));
            g.FillRectangle(&brush, 0, 0, int(r.right), int(r.bottom));
        }
#else
        HBRUSH brush = CreateSolidBrush(kFill);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
#endif
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
#ifdef BARE_GDIPLUS
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return 1;
#endif
    // The background brush stays null, so nothing is erased before the fill.
    WNDCLASSW wc{};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"BareWindow";
    if (!RegisterClassW(&wc)) return 1;
    HWND w =
        CreateWindowExW(0, wc.lpszClassName, L"Bare window",
                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                        CW_USEDEFAULT, 405, 199, nullptr, nullptr, instance, nullptr);
    if (!w) return 1;
    ShowWindow(w, show);
    MSG msg;
    // Ends on WM_QUIT (0) and on an error (-1) alike.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
#ifdef BARE_GDIPLUS
    Gdiplus::GdiplusShutdown(token);
#endif
    return 0;
}
