#pragma once
// The tests' one message pump. Header-only, so that the fixture programs, which
// link nothing of the tests, use it too.
#include <windows.h>

namespace zbtest {

// Dispatches every message waiting in this thread's queue. False when it met
// WM_QUIT, which it takes out of the queue and does not dispatch.
inline bool PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) return false;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

// Sleeps until a message arrives, the object (when given) is signalled, or ms
// have passed. True when the object was signalled.
inline bool WaitForInput(DWORD ms, HANDLE object = nullptr) {
    const DWORD r = MsgWaitForMultipleObjects(object ? 1 : 0, &object, FALSE, ms, QS_ALLINPUT);
    return object && r == WAIT_OBJECT_0;
}

// Pumps (PumpMessages, or the caller's own drain: the class library's tests go
// through Application, which routes a handler's exception to its error box)
// until cond holds or ms have passed. True when cond held.
template <class Cond, class Pump = bool (*)()>
bool WaitUntil(Cond cond, DWORD ms, Pump pump = PumpMessages) {
    const DWORD start = GetTickCount();
    for (;;) {
        pump();
        if (cond()) return true;
        const DWORD spent = GetTickCount() - start;
        if (spent >= ms) return false;
        WaitForInput(ms - spent < 10 ? ms - spent : 10);
    }
}

// Pumps for ms (timers and posted messages need the loop), then once more.
template <class Pump = bool (*)()>
void PumpFor(DWORD ms, Pump pump = PumpMessages) {
    WaitUntil([] { return false; }, ms, pump);
}

}  // namespace zbtest
