#pragma once
// Internal to the class library: registering the window classes of its windows.
#include <windows.h>

namespace vclwnd {

// Registers the class once per process. True when the class of that name has
// this window procedure; false when registering failed or the name belongs to
// a class of another procedure (its windows would hand our object to a stranger).
bool RegisterWindowClass(const wchar_t* name, WNDPROC proc, UINT style = 0,
                         HCURSOR cursor = nullptr);

}  // namespace vclwnd
