// The timer: a message-only window of its own and one system timer on it.
#include "vcl/extctrls.h"

#include "rtl/sysstr.h"
#include "vcl/forms.h"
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
        if (vclwnd::RegisterWindowClass(kWindowClass, &TTimer::StaticWndProc))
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

LRESULT CALLBACK TTimer::StaticWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<TTimer*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else if (msg == WM_TIMER && wParam == kTimerId) {
        auto* self = reinterpret_cast<TTimer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self) {
            try {
                self->Tick();
            } catch (...) {
                if (Application) Application->HandleException();
            }
        }
        return 0;
    } else if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

bool TTimer::ReadProperty(const std::string& name, const TValue& value, TReader& reader) {
    if (name == "Enabled") {
        SetEnabled(value.AsBool());
    } else if (name == "Interval") {
        const std::int64_t ms = value.AsInt();
        if (ms < 0 || ms > 0x7FFFFFFF) throw EReadError(L"Invalid property value " + IntToStr(ms));
        SetInterval(static_cast<UINT>(ms));
    } else if (name == "OnTimer") {
        SetOnTimer(value.kind == TValue::Kind::Nil ? TNotifyEvent() : reader.FindMethod(value.AsIdent()));
    } else {
        return TComponent::ReadProperty(name, value, reader);
    }
    return true;
}
