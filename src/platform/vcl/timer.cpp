// The timer: a message-only window of its own and one system timer on it.
#include "vcl/extctrls.h"
#include "vcl/wndclass.h"

namespace {
constexpr const wchar_t* kWindowClass = L"TTimerWindow";
constexpr UINT_PTR kTimerId = 1;
}  // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

TTimer::~TTimer() {
    if (FRunning && FWindow) KillTimer(FWindow.get(), kTimerId);
    FRunning = false;
}

void TTimer::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    UpdateTimer();
}

void TTimer::SetInterval(UINT ms) {
    if (ms == FInterval) return;
    FInterval = ms;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    FOnTimer = std::move(handler);
    UpdateTimer();
}

// Every change starts the period again. Runs while loading too: the timer
// starts when its handler is bound, its ticks wait for the message loop.
void TTimer::UpdateTimer() {
    if (FRunning) KillTimer(FWindow.get(), kTimerId);
    FRunning = false;
    if (!FEnabled || FInterval == 0 || !FOnTimer) return;
    if (!FWindow) {
        const WNDPROC proc = &vclwnd::WindowProc<TTimer, &TTimer::WndProc>;
        if (vclwnd::RegisterWindowClass(kWindowClass, proc))
            FWindow.reset(CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                          nullptr, GetModuleHandleW(nullptr), this));
        if (!FWindow) throw EOutOfResources(L"Not enough timers available");
    }
    if (!SetTimer(FWindow.get(), kTimerId, FInterval, nullptr))
        throw EOutOfResources(L"Not enough timers available");
    FRunning = true;
}

void TTimer::Tick() {
    if (!FEnabled || !FOnTimer) return;
    const TNotifyEvent handler = FOnTimer;  // the handler may free the timer
    handler(this);
}

LRESULT TTimer::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_TIMER && wParam == kTimerId) {
        Tick();
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

bool TTimer::ReadProperty(const std::string& name, const TValue& value, TReader& reader) {
    if (name == "Enabled") {
        SetEnabled(value.AsBool());
    } else if (name == "Interval") {
        SetInterval(static_cast<UINT>(IntIn(value, 0, USER_TIMER_MAXIMUM)));
    } else if (name == "OnTimer") {
        SetOnTimer(reader.ReadEvent(value));
    } else {
        return TComponent::ReadProperty(name, value, reader);
    }
    return true;
}
