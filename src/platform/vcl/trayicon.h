#pragma once
// Class library: the program's icon in the notification area of the taskbar.
#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>

#include "vcl/classes.h"
#include "vcl/wndclass.h"

class TTrayIcon : public TComponent {
public:
    static constexpr const char* StaticClassName = "TTrayIcon";
    // The icon's mouse messages arrive at Handle() as this message, lParam the mouse message.
    static constexpr UINT CallbackMessage = WM_USER + 1;
    // The icon is known to the shell by Handle() and this id (no GUID).
    static constexpr UINT IconId = 1;

    explicit TTrayIcon(TComponent* AOwner);
    ~TTrayIcon() override;  // takes the icon out of the notification area

    bool Visible() const { return FVisible; }
    // True adds the icon, False removes it: EOutOfResources when the shell refuses.
    void SetVisible(bool value);
    // The tooltip; the empty text shows none.
    const std::wstring& Hint() const { return FHint; }
    void SetHint(const std::wstring& value);
    // The component's own image, or null for the application's icon. Not owned.
    HICON Icon() const { return FIcon; }
    void SetIcon(HICON icon);
    // With no images to cycle, each animation step hands the same image again.
    bool Animate() const { return FAnimate; }
    void SetAnimate(bool value);
    UINT AnimateInterval() const { return FAnimateInterval; }
    void SetAnimateInterval(UINT ms);

    // The hidden top-level window that receives the icon's messages, made at the
    // first call (EInvalidOperation or EOSError when it cannot be made).
    HWND Handle() const;

    TNotifyEvent OnClick;     // left button released after a press on the icon
    TNotifyEvent OnDblClick;  // double-click of the left, right or middle button

    void Loaded() override;
    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;

    // Seam: the shell's notify call. An empty function restores Shell_NotifyIconW.
    using NotifyFunc = std::function<BOOL(DWORD message, NOTIFYICONDATAW* data)>;
    static void SetNotifyFunction(NotifyFunc f);

private:
    LRESULT WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void IconMessage(UINT mouseMsg);
    BOOL Notify(DWORD message);
    void UpdateTimer();

    mutable vclwnd::WindowHandle FWindow;
    bool FVisible = false;
    std::wstring FHint;
    HICON FIcon = nullptr;
    bool FAnimate = false;
    UINT FAnimateInterval = 1000;
    bool FTimerRunning = false;
    bool FLeftDown = false;
};
