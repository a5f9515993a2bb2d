// Forms: the top-level window, showing and hiding, and the messages of the frame.
#include "vcl/forms.h"

namespace {

// Connects a form's fields with its top-level window in both directions. CreateParams turns the
// stored properties into window styles and a rectangle, CreateWnd reads back what the system
// really made, and WndProc keeps position, size and state in step afterwards. The client size is
// the leading value, and children are told of a change through Resized, though not while the form
// is loading. The main form is treated apart: closing, minimising and restoring it go through
// Application.
bool IsMainForm(const TCustomForm* form) { return Application && Application->MainForm() == form; }

}  // namespace

void TCustomForm::CreateParams(TCreateParams& params) {
    // Points into FWindowClass, so that string must not change while params is in use.
    params.className = FWindowClass.c_str();
    params.classStyle = CS_DBLCLKS;
    DWORD style = WS_CLIPCHILDREN, exStyle = 0;
    bool frameButtons = false;  // minimise and maximise boxes allowed
    switch (FBorderStyle) {
    case bsNone:
        style |= WS_POPUP;
        break;
    case bsSingle:
        style |= WS_CAPTION;
        frameButtons = true;
        break;  // thin border, no sizing
    case bsSizeable:
        style |= WS_CAPTION | WS_THICKFRAME;
        frameButtons = true;
        break;
    case bsDialog:
        style |= WS_POPUP | WS_CAPTION;
        exStyle |= WS_EX_DLGMODALFRAME;
        break;
    case bsToolWindow:
        style |= WS_CAPTION;
        exStyle |= WS_EX_TOOLWINDOW;
        break;
    case bsSizeToolWin:
        style |= WS_CAPTION | WS_THICKFRAME;
        exStyle |= WS_EX_TOOLWINDOW;
        break;
    }
    // The minimise and maximise boxes depend on the system menu, since Windows shows them only
    // together with WS_SYSMENU.
    if (FBorderStyle != bsNone && (FBorderIcons & biSystemMenu)) {
        style |= WS_SYSMENU;
        if (frameButtons && (FBorderIcons & biMinimize)) style |= WS_MINIMIZEBOX;
        if (frameButtons && (FBorderIcons & biMaximize)) style |= WS_MAXIMIZEBOX;
    }
    if (FAlphaBlend) exStyle |= WS_EX_LAYERED;
    const bool main = IsMainForm(this);
    // The main window carries the taskbar button; the others belong to the application.
    if (main && Application->MainFormOnTaskBar) exStyle |= WS_EX_APPWINDOW;
    // Other forms are owned by the application's hidden window, and asking for its handle creates
    // that window on first use. The main form has no owner.
    params.parent = main || !Application ? nullptr : Application->Handle();
    params.style = style;
    params.exStyle = exStyle;

    // A known client size wins over FWidth and FHeight, and the frame is added around it. With a
    // border of 8 on both sides, a client width of 400 gives -8 to 408, so 416.
    if (FClientWidth > 0 || FClientHeight > 0) {
        RECT r{0, 0, FClientWidth, FClientHeight};
        AdjustWindowRectEx(&r, style, FALSE, exStyle);
        params.width = r.right - r.left;
        params.height = r.bottom - r.top;
    } else {
        params.width = FWidth;
        params.height = FHeight;
    }
    params.x = FLeft;
    params.y = FTop;
    // Comes after the size is known, because centring uses it.
    switch (FPosition) {
    case poDesigned:
        break;
    case poDefault:
        params.x = params.width = CW_USEDEFAULT;
        params.y = params.height = 0;
        break;
    case poDefaultPosOnly:  // where the system puts new windows; the stored Left and Top do not count
        params.x = CW_USEDEFAULT;
        params.y = 0;
        break;
    case poDefaultSizeOnly:
        params.width = CW_USEDEFAULT;
        params.height = 0;
        break;
    case poScreenCenter: {
        // Starts as the whole screen, which remains in use if the work area cannot be read.
        RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        // In a work area 1920 wide starting at 0, a window of 416 gets x = (1920 - 416) / 2 = 752.
        params.x = work.left + (work.right - work.left - params.width) / 2;
        params.y = work.top + (work.bottom - work.top - params.height) / 2;
        break;
    }
    }
}

void TCustomForm::CreateWnd() {
    TScrollingWinControl::CreateWnd();
    // A layered window stays invisible until its attributes are set, so this has to follow
    // creation directly.
    if (FAlphaBlend)
        SetLayeredWindowAttributes(FHandle, 0, static_cast<BYTE>(FAlphaBlendValue), LWA_ALPHA);
    RECT window, client;
    GetWindowRect(FHandle, &window);
    GetClientRect(FHandle, &client);
    FLeft = window.left;
    FTop = window.top;
    FWidth = window.right - window.left;
    FHeight = window.bottom - window.top;
    // The system may give another size than was asked for. The client rectangle starts at 0,0, so
    // right and bottom are its width and height.
    if (client.right != FClientWidth || client.bottom != FClientHeight) {
        const int oldWidth = FClientWidth, oldHeight = FClientHeight;
        FClientWidth = client.right;
        FClientHeight = client.bottom;
        // Without an earlier size there is no difference to pass on to the children.
        if (!Loading() && oldWidth > 0 && oldHeight > 0) Resized(oldWidth, oldHeight);
    }
}

int TCustomForm::ClientWidth() const { return FClientWidth; }

int TCustomForm::ClientHeight() const { return FClientHeight; }

// Takes the size inside the frame; negative values count as 0. Without a window only the fields
// change, and CreateParams uses them later.
void TCustomForm::SetClientSize(int width, int height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    const int oldWidth = FClientWidth, oldHeight = FClientHeight;
    // Stored before SetWindowPos, which sends WM_SIZE before it returns. If the window took the
    // size asked for, WndProc finds nothing changed, and Resized runs once, from the end of this
    // method.
    FClientWidth = width;
    FClientHeight = height;
    if (FHandle) {
        RECT r{0, 0, width, height};
        AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(FHandle, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(FHandle, GWL_EXSTYLE)));
        SetWindowPos(FHandle, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (!Loading() && (width != oldWidth || height != oldHeight)) Resized(oldWidth, oldHeight);
}

void TCustomForm::SetWindowState(TWindowState state) {
    if (state == FWindowState) return;
    FWindowState = state;
    // For a hidden or missing window the state is only remembered; SetVisible applies it when the
    // form is next shown.
    if (FHandle && IsWindowVisible(FHandle))
        ShowWindow(FHandle, state == wsMinimized   ? SW_MINIMIZE
                            : state == wsMaximized ? SW_MAXIMIZE
                                                   : SW_RESTORE);
}

void TCustomForm::SetVisible(bool visible) {
    if (Loading()) {
        FShowAfterLoad = visible;  // shown once loading is over
        return;
    }
    if (visible == FVisible) return;
    FVisible = visible;
    if (!visible) {
        // Hiding does not create a window, whereas showing does, through Handle().
        if (FHandle) ShowWindow(FHandle, SW_HIDE);
        return;
    }
    // In its current state: a minimised form comes back minimised and inactive.
    ShowWindow(Handle(), FWindowState == wsMinimized   ? SW_SHOWMINNOACTIVE
                         : FWindowState == wsMaximized ? SW_SHOWMAXIMIZED
                                                       : SW_SHOWNORMAL);
}

void TCustomForm::Show() {
    SetVisible(true);
    // A minimised form is left as it is; bringing it to the top would go against showing it
    // inactive.
    if (FWindowState == wsMinimized) return;
    // Showing it has mostly put it on top and made it active already.
    HWND h = Handle();
    if (GetTopWindow(nullptr) != h || GetForegroundWindow() != h) BringWindowToTop(h);
}

void TCustomForm::Hide() { SetVisible(false); }

// Closing the main form ends the program. Another form is only hidden: it is not freed and can be
// shown again.
void TCustomForm::Close() {
    if (IsMainForm(this)) {
        Application->Terminate();
    } else {
        Hide();
    }
}

void TCustomForm::Paint(HDC dc) {
    (void)dc;  // the form's face is its colour, which the background fills
}

LRESULT TCustomForm::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    // Sent while the window is being created, so FHandle must already hold the new window for
    // these messages to arrive.
    case WM_NCCREATE:
        // Before the system makes the frame: it then takes these icons at once,
        // where icons set later are each converted again for it.
        if (Application && Application->Icon()) {
            const LPARAM icon = reinterpret_cast<LPARAM>(Application->Icon());
            SendMessageW(FHandle, WM_SETICON, ICON_BIG, icon);
            SendMessageW(FHandle, WM_SETICON, ICON_SMALL, icon);
        }
        break;
    case WM_CLOSE:
        Close();
        // Returning 0 without the default handling matters, as that would destroy the window.
        return 0;
    case WM_SYSCOMMAND:
        if (IsMainForm(this)) {
            // The system uses the low four bits of wParam itself, so they are masked off before
            // comparing.
            const UINT command = static_cast<UINT>(wParam & 0xFFF0);
            // The application minimises itself, and its events hear of it.
            if (command == SC_MINIMIZE) {
                Application->Minimize();
                return 0;
            }
            // Only a restore from the minimised state belongs to the application. Going from
            // maximised back to normal takes the default path.
            if (command == SC_RESTORE && Application->Minimized() && IsIconic(FHandle)) {
                Application->Restore();
                return 0;
            }
        }
        break;
    case WM_ACTIVATEAPP:
        if (wParam && IsMainForm(this)) Application->Activated();
        break;
    case WM_SIZE:
        // Only the state changes here. The sizes are kept, as the empty client area of a minimised
        // window would otherwise reach the children as a resize.
        if (wParam == SIZE_MINIMIZED) {
            FWindowState = wsMinimized;
        } else if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) {
            FWindowState = wParam == SIZE_MAXIMIZED ? wsMaximized : wsNormal;
            RECT window;
            GetWindowRect(FHandle, &window);
            FWidth = window.right - window.left;
            FHeight = window.bottom - window.top;
            const int width = LOWORD(lParam), height = HIWORD(lParam);
            // Equal sizes mean the change came from SetClientSize or was recorded before, so the
            // children are not moved twice.
            if (width != FClientWidth || height != FClientHeight) {
                const int oldWidth = FClientWidth, oldHeight = FClientHeight;
                FClientWidth = width;
                FClientHeight = height;
                if (!Loading()) Resized(oldWidth, oldHeight);
            }
        }
        return DefaultHandler(msg, wParam, lParam);
    case WM_MOVE:
        // Windows parks a minimised window far off the screen; storing that would lose the real
        // position.
        if (!IsIconic(FHandle)) {
            RECT window;
            GetWindowRect(FHandle, &window);
            FLeft = window.left;
            FTop = window.top;
        }
        break;
    default:
        break;
    }
    return TScrollingWinControl::WndProc(msg, wParam, lParam);
}
