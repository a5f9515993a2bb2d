#pragma once
// The class library's own windows: their classes, their one window procedure and
// the handle that owns such a window.
#include <windows.h>

#include <memory>
#include <type_traits>

namespace vclwnd {

// Registers the class once per process. True when the class of that name has
// this window procedure; false when registering failed or the name belongs to
// a class of another procedure (its windows would hand our object to a stranger).
bool RegisterWindowClass(const wchar_t* name, WNDPROC proc, UINT style = 0,
                         HCURSOR cursor = nullptr);

// The object that gets this message of hwnd, or null. It is bound at WM_NCCREATE
// (lpCreateParams) and unbound at WM_NCDESTROY, the last message it gets.
void* Receiver(HWND hwnd, UINT msg, LPARAM lParam);

// Inside a catch block: the exception goes to the application's error box.
// Nothing escapes, not even from the box.
void ReportException() noexcept;

// The window procedure of T's windows: every message, WM_NCCREATE and WM_NCDESTROY
// included, becomes a call of T's Handler on the bound object.
template <class T, LRESULT (T::*Handler)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    T* self = static_cast<T*>(Receiver(hwnd, msg, lParam));
    if (!self) return DefWindowProcW(hwnd, msg, wParam, lParam);
    // No exception may unwind through user32.
    try {
        return (self->*Handler)(hwnd, msg, wParam, lParam);
    } catch (...) {
        ReportException();
        return 0;
    }
}

// Owns a window of that procedure. Letting go unbinds the object first: the
// messages of the window's destruction must not reach an object half torn down.
struct WindowDeleter {
    void operator()(HWND h) const;
};
using WindowHandle = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;

}  // namespace vclwnd
