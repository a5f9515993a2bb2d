// The class library's own windows: classes registered on first use, the object
// bound to each window, and the owner of a window.
#include "vcl/wndclass.h"

#include "vcl/forms.h"

namespace vclwnd {

bool RegisterWindowClass(const wchar_t* name, WNDPROC proc, UINT style, HCURSOR cursor) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    // A repeat call registers nothing: the style and cursor of the first registration stay, and
    // only the procedure is compared.
    if (GetClassInfoExW(instance, name, &existing)) return existing.lpfnWndProc == proc;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = cursor;
    wc.lpszClassName = name;
    return RegisterClassExW(&wc) != 0;
}

void* Receiver(HWND hwnd, UINT msg, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        void* self = reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams;
        // Bound before the return, so the object already gets WM_NCCREATE itself; a message sent
        // earlier finds 0 in the slot and yields null.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        return self;
    }
    void* self = reinterpret_cast<void*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Only the slot is cleared; self is still returned, so the object gets this last message too.
    if (msg == WM_NCDESTROY && self) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    return self;
}

void ReportException() noexcept {
    try {
        if (Application) Application->HandleException();
    } catch (...) {
    }
}

void WindowDeleter::operator()(HWND h) const {
    // From here on Receiver yields null, so WindowProc passes the messages of DestroyWindow to
    // DefWindowProcW.
    SetWindowLongPtrW(h, GWLP_USERDATA, 0);
    DestroyWindow(h);
}

}  // namespace vclwnd
