// The notification-area icon: a hidden window of its own receives the icon's
// mouse messages, the shell's "TaskbarCreated" broadcast and the animation timer.
// The window is made when it is first needed: an icon never shown needs none.
#include "vcl/trayicon.h"

#include <climits>

#include "vcl/forms.h"
#include "vcl/shell.h"
#include "vcl/wndclass.h"

namespace {

constexpr const wchar_t* kWindowClass = L"TTrayIconWindow";
constexpr UINT_PTR kAnimateTimer = 1;

// Never destroyed: icons of forms freed at the program's end still call it.
TTrayIcon::NotifyFunc& NotifyHook() {
    static TTrayIcon::NotifyFunc* const hook = new TTrayIcon::NotifyFunc();
    return *hook;
}

// Sent to every top-level window when Explorer (re)starts its taskbar.
UINT TaskbarCreatedMessage() {
    static const UINT msg = RegisterWindowMessageW(L"TaskbarCreated");
    return msg;
}

// Copies text into a fixed tooltip field, cut short without splitting a surrogate pair.
void CopyTip(const std::wstring& text, wchar_t* field, size_t fieldSize) {
    size_t n = text.size() < fieldSize - 1 ? text.size() : fieldSize - 1;
    if (n < text.size() && n > 0 && IS_HIGH_SURROGATE(text[n - 1])) --n;
    text.copy(field, n);
    field[n] = L'\0';
}

void InvokeHandler(const TNotifyEvent& handler, TObject* sender) {
    // A copy: the handler may free the component that holds it.
    TNotifyEvent h = handler;
    if (h) h(sender);
}

}  // namespace

void TTrayIcon::SetNotifyFunction(NotifyFunc f) { NotifyHook() = std::move(f); }

TTrayIcon::TTrayIcon(TComponent* AOwner) : TComponent(AOwner) {}

HWND TTrayIcon::Handle() const {
    if (FWindow) return FWindow.get();
    const WNDPROC proc = &vclwnd::WindowProc<TTrayIcon, &TTrayIcon::WndProc>;
    if (!vclwnd::RegisterWindowClass(kWindowClass, proc))
        throw EInvalidOperation(L"Cannot register the notification icon's window class");
    TaskbarCreatedMessage();
    // Top-level (not message-only), or the TaskbarCreated broadcast would not reach it.
    HWND h = CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                             nullptr, GetModuleHandleW(nullptr), const_cast<TTrayIcon*>(this));
    if (!h) RaiseLastOSError(L"Cannot create the notification icon's window");
    FWindow.reset(h);
    return h;
}

TTrayIcon::~TTrayIcon() {
    if (!FWindow) return;  // never shown: nothing to take back
    if (FTimerRunning) KillTimer(Handle(), kAnimateTimer);
    if (FVisible) {
        FVisible = false;
        // A refusal cannot be reported from here; the shell drops the icon with the window.
        try {
            Notify(NIM_DELETE);
        } catch (...) {
        }
    }
    // FWindow, freed last, unbinds this object before it destroys the window.
}

void TTrayIcon::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    if (Loading()) return;  // Loaded() shows it
    UpdateTimer();
    if (value) {
        Notify(NIM_ADD);  // a refused add shows again at the next TaskbarCreated
    } else if (!Notify(NIM_DELETE)) {
        throw EOutOfResources(L"Cannot remove shell notification icon");
    }
}

void TTrayIcon::SetHint(const std::wstring& value) {
    if (value == FHint) return;
    FHint = value;
    if (FVisible && !Loading()) Notify(NIM_MODIFY);
}

void TTrayIcon::SetIcon(HICON icon) {
    if (icon == FIcon) return;
    FIcon = icon;
    if (FVisible && !Loading()) Notify(NIM_MODIFY);
}

void TTrayIcon::SetAnimate(bool value) {
    if (value == FAnimate) return;
    FAnimate = value;
    UpdateTimer();
}

void TTrayIcon::SetAnimateInterval(UINT ms) {
    if (ms == FAnimateInterval) return;
    FAnimateInterval = ms;
    if (FTimerRunning) {
        KillTimer(Handle(), kAnimateTimer);
        FTimerRunning = false;
    }
    UpdateTimer();
}

void TTrayIcon::Loaded() {
    TComponent::Loaded();
    if (FVisible) Notify(NIM_ADD);
    UpdateTimer();
}

void TTrayIcon::UpdateTimer() {
    bool wanted = FVisible && FAnimate && FAnimateInterval > 0 && !Loading();
    if (wanted && !FTimerRunning) {
        FTimerRunning = SetTimer(Handle(), kAnimateTimer, FAnimateInterval, nullptr) != 0;
    } else if (!wanted && FTimerRunning) {
        KillTimer(Handle(), kAnimateTimer);
        FTimerRunning = false;
    }
}

BOOL TTrayIcon::Notify(DWORD message) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = Handle();
    data.uID = IconId;
    if (message != NIM_DELETE) {
        data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        data.uCallbackMessage = CallbackMessage;
        data.hIcon = FIcon ? FIcon : (Application ? Application->Icon() : nullptr);
        CopyTip(FHint, data.szTip, sizeof data.szTip / sizeof data.szTip[0]);
    }
    const NotifyFunc& hook = NotifyHook();
    return hook ? hook(message, &data) : vclshell::Shell_NotifyIconW(message, &data);
}

LRESULT TTrayIcon::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == CallbackMessage) {
        IconMessage(static_cast<UINT>(lParam));
        return 0;
    }
    if (msg == TaskbarCreatedMessage() && msg != 0) {
        if (FVisible) Notify(NIM_ADD);
        return 0;
    }
    switch (msg) {
    case WM_TIMER:
        if (wParam == kAnimateTimer) {
            // No images to cycle: the step hands the same image again.
            if (FVisible) Notify(NIM_MODIFY);
            return 0;
        }
        break;
    case WM_ENDSESSION:
        // Logoff or shutdown: leave no icon behind, whatever the shell says.
        if (wParam && FVisible) {
            FVisible = false;
            UpdateTimer();
            Notify(NIM_DELETE);
        }
        return 0;
    }
    // Handle() is not known yet while the window is being made.
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void TTrayIcon::IconMessage(UINT mouseMsg) {
    switch (mouseMsg) {
    case WM_LBUTTONDOWN:
        FLeftDown = true;
        break;
    case WM_LBUTTONUP:
        if (FLeftDown) {
            FLeftDown = false;
            InvokeHandler(OnClick, this);
        }
        break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        FLeftDown = false;
        InvokeHandler(OnDblClick, this);
        break;
    default:
        break;  // the right button's release would open a popup menu; there is none
    }
}

bool TTrayIcon::ReadProperty(const std::string& name, const TValue& value, TReader& reader) {
    if (name == "Visible") {
        SetVisible(value.AsBool());
    } else if (name == "Hint") {
        SetHint(value.AsString());
    } else if (name == "Animate") {
        SetAnimate(value.AsBool());
    } else if (name == "AnimateInterval") {
        // SetTimer takes a UINT but clamps to USER_TIMER_MAXIMUM; the timer reads the same.
        SetAnimateInterval(static_cast<UINT>(IntIn(value, 0, USER_TIMER_MAXIMUM)));
    } else if (name == "OnDblClick") {
        OnDblClick = reader.ReadEvent(value);
    } else if (name == "OnClick") {
        OnClick = reader.ReadEvent(value);
    } else if (name == "Icon") {
        // Only an empty icon: the application's icon is shown.
        if (value.kind != TValue::Kind::Nil &&
            !(value.kind == TValue::Kind::Binary && value.bytes.empty()))
            throw EReadError(L"A tray icon image of its own is not supported");
    } else {
        return TComponent::ReadProperty(name, value, reader);
    }
    return true;
}
