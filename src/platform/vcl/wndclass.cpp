// Window classes of the class library's windows, registered on first use.
#include "vcl/wndclass.h"

namespace vclwnd {

bool RegisterWindowClass(const wchar_t* name, WNDPROC proc, UINT style, HCURSOR cursor) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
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

}  // namespace vclwnd
