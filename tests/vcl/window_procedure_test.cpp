// The class library's one window procedure: which messages reach the bound object.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "vcl/wndclass.h"
#include "window_test_form.h"

namespace {

struct Listener {
    std::vector<UINT> heard;
    LRESULT Message(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        heard.push_back(msg);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    bool Heard(UINT msg) const { return std::find(heard.begin(), heard.end(), msg) != heard.end(); }
};

vclwnd::WindowHandle ListenedWindow(Listener& listener) {
    const WNDPROC proc = &vclwnd::WindowProc<Listener, &Listener::Message>;
    if (!vclwnd::RegisterWindowClass(L"TListenedWindow", proc)) return nullptr;
    return vclwnd::WindowHandle(CreateWindowExW(0, L"TListenedWindow", L"", 0, 0, 0, 0, 0,
                                                HWND_MESSAGE, nullptr, nullptr, &listener));
}

TEST(WindowProcedure, TheObjectHearsItsWindowUntilItsOwnerLetsGo) {
    RequireDisplay();
    {
        // Freed by its owner, as the components free theirs: the object may be
        // half gone, so the destruction's messages do not reach it.
        Listener listener;
        vclwnd::WindowHandle window = ListenedWindow(listener);
        ASSERT_TRUE(window);
        ASSERT_FALSE(listener.heard.empty());
        EXPECT_EQ(listener.heard.front(), static_cast<UINT>(WM_NCCREATE));
        EXPECT_EQ(SendMessageW(window.get(), WM_USER, 0, 0), 0);
        EXPECT_EQ(listener.heard.back(), static_cast<UINT>(WM_USER));
        const HWND h = window.get();
        window.reset();
        EXPECT_FALSE(IsWindow(h));
        EXPECT_EQ(listener.heard.back(), static_cast<UINT>(WM_USER));
    }
    {
        // Destroyed by someone else: the object hears it to the end, WM_NCDESTROY last.
        Listener listener;
        vclwnd::WindowHandle window = ListenedWindow(listener);
        ASSERT_TRUE(window);
        DestroyWindow(window.release());
        EXPECT_TRUE(listener.Heard(WM_DESTROY));
        EXPECT_EQ(listener.heard.back(), static_cast<UINT>(WM_NCDESTROY));
    }
}

}  // namespace
