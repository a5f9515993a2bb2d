// The timer: one system timer of the thread, without a window of its own (a
// window would cost the start a window class and a window).
#include <map>

#include "vcl/extctrls.h"
#include "vcl/wndclass.h"

namespace {

// The running timers by their system ids. Never freed: a form freed while the
// program ends may still stop its timer after every static is gone.
std::map<UINT_PTR, TTimer*>& Timers() {
    static auto* timers = new std::map<UINT_PTR, TTimer*>;
    return *timers;
}

}  // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

TTimer::~TTimer() { StopTimer(); }

void TTimer::StopTimer() {
    if (!FTimerId) return;
    KillTimer(nullptr, FTimerId);
    Timers().erase(FTimerId);
    FTimerId = 0;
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
    StopTimer();
    if (!FEnabled || FInterval == 0 || !FOnTimer) return;
    const UINT_PTR id = SetTimer(nullptr, 0, FInterval, &TTimer::TimerProc);
    if (!id) throw EOutOfResources(L"Not enough timers available");
    FTimerId = id;
    Timers()[id] = this;
}

void TTimer::Tick() {
    if (!FEnabled || !FOnTimer) return;
    const TNotifyEvent handler = FOnTimer;  // the handler may free the timer
    handler(this);
}

// Called by DispatchMessage for the thread's WM_TIMER. A tick of a timer stopped
// meanwhile finds no timer and is dropped.
void CALLBACK TTimer::TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    const auto it = Timers().find(id);
    if (it == Timers().end()) return;
    // No exception may unwind through user32.
    try {
        it->second->Tick();
    } catch (...) {
        vclwnd::ReportException();
    }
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
