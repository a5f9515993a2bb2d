// Windowed controls: the window, made on first use, the children and the anchors.
#include <algorithm>

#include "vcl/controls.h"
#include "vcl/forms.h"
#include "vcl/wndclass.h"

namespace {

// The module handle of the running executable. It is not reference-counted, so nobody has to
// release it.
HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

}  // namespace

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

// The window goes first, while the children are still attached. The loop below runs over a copy,
// so changes to FControls during SetParent cannot upset it.
TWinControl::~TWinControl() {
    DestroyHandle();
    // The owner frees the children later; they must not come back to us.
    const std::vector<TControl*> children = FControls;
    for (TControl* c : children) c->SetParent(nullptr);
}

// Makes the window on first use, parents before children. An unmade parent is asked first; its own
// loop then calls Handle() on this control, which finds the parent's window ready and creates its
// own. If that did not happen, creation continues here.
HWND TWinControl::Handle() {
    if (FHandle) return FHandle;
    if (FParent && !FParent->HandleAllocated()) {
        FParent->Handle();  // makes the windows of its children, ours among them
        if (FHandle) return FHandle;
    }
    CreateWnd();
    // A copy, since making a child's window may run code that changes FControls.
    const std::vector<TControl*> children = FControls;
    for (TControl* c : children)
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->Handle();
    return FHandle;
}

// Does nothing without a window. The control itself keeps its bounds, text and visibility, so a
// later Handle() can make the window again.
void TWinControl::DestroyHandle() {
    if (!FHandle) return;
    // The child windows go with it; WM_NCDESTROY forgets each handle.
    DestroyWindow(FHandle);
    FHandle = nullptr;
}

// Leaves the values as CreateWnd filled them. CreateWnd calls it after setting bounds and parent
// and before reading style and class, so changes made at this point take effect.
void TWinControl::CreateParams(TCreateParams& params) { (void)params; }

void TWinControl::CreateWnd() {
    TCreateParams p;
    p.x = FLeft;
    p.y = FTop;
    p.width = FWidth;
    p.height = FHeight;
    // Reads the field instead of calling Handle(), which would start creation from the parent;
    // Handle() has seen to the parent's window before coming here.
    p.parent = FParent ? FParent->FHandle : nullptr;
    CreateParams(p);
    if (p.style & WS_CHILD) {
        if (!p.parent)
            throw EInvalidOperation(L"Control '" + Wide(Name()) + L"' has no parent window");
        // Applies to child windows alone; for others the stored visibility does not reach the
        // style here.
        if (FVisible) p.style |= WS_VISIBLE;
    }
    const WNDPROC proc = &vclwnd::WindowProc<TWinControl, &TWinControl::WindowMessage>;
    if (!vclwnd::RegisterWindowClass(p.className, proc, p.classStyle,
                                     LoadCursorW(nullptr, IDC_ARROW)))
        throw EInvalidOperation(L"Cannot register the window class " + std::wstring(p.className) +
                                L" of '" + Wide(Name()) + L"'");
    HWND h = CreateWindowExW(p.exStyle, p.className, FText.c_str(), p.style, p.x, p.y, p.width,
                             p.height, p.parent, nullptr, Instance(), this);
    if (!h) {
        // Fetched before the message is built, because the calls that build it could overwrite the
        // thread's last error.
        DWORD code = GetLastError();
        throw EOSError(L"Cannot create the window of '" + Wide(Name()) + L"'", code);
    }
    FHandle = h;
}

// A form reports its client size; any other control counts its whole bounds as client area.
SIZE TWinControl::ClientArea() const {
    if (auto* form = dynamic_cast<const TCustomForm*>(this))
        return {form->ClientWidth(), form->ClientHeight()};
    return {FWidth, FHeight};
}

// Works in two passes for a control with another parent: SetParent makes this the parent and calls
// again, and the second pass adds it to the list. The search keeps a repeated call from adding it
// twice. If this control has a window, a windowed child gets one at once.
void TWinControl::InsertControl(TControl* c) {
    if (!c || c == this) return;
    ++FLookChanges;
    if (c->Parent() != this) {
        c->SetParent(this);  // comes back here
        return;
    }
    if (std::find(FControls.begin(), FControls.end(), c) == FControls.end()) FControls.push_back(c);
    if (FHandle)
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->Handle();
}

// Erases the entry before detaching, so a call that comes back through SetParent finds nothing
// left to erase. A control that is not in the list is tolerated.
void TWinControl::RemoveControl(TControl* c) {
    ++FLookChanges;
    auto it = std::find(FControls.begin(), FControls.end(), c);
    if (it != FControls.end()) FControls.erase(it);
    if (c && c->Parent() == this) c->SetParent(nullptr);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    // Kept because the fields are overwritten next and Resized needs the difference. A mere move
    // leaves the size equal and lays out nothing.
    const int oldWidth = FWidth, oldHeight = FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (FHandle)
        SetWindowPos(FHandle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // A form lays out its children when its client area changes (WM_SIZE).
    if (FParent && !Loading() && (width != oldWidth || height != oldHeight))
        Resized(oldWidth, oldHeight);
}

// Without a window the value is just stored, and CreateWnd uses it for a child window. SW_SHOWNA
// shows the window without activating it.
void TWinControl::SetVisible(bool visible) {
    if (visible == FVisible) return;
    FVisible = visible;
    if (FHandle) ShowWindow(FHandle, visible ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::SetText(const std::wstring& text) {
    if (text == FText) return;
    FText = text;
    if (FHandle) SetWindowTextW(FHandle, FText.c_str());
    TextChanged();
    Invalidate();
}

// Counts a change of look even when there is no window to redraw. Painting is left to the message
// loop, whereas Repaint paints before it returns.
void TWinControl::Invalidate() {
    ++FLookChanges;
    // The children too: the transparent ones show this control's content.
    if (FHandle) RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TWinControl::Repaint() {
    if (FHandle)
        RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void TWinControl::SetTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    Invalidate();
}

// Scales by M/D; equal or non-positive values are ignored, which also rules out a zero divisor.
// The fields are scaled first, then the window follows them if there is a parent, then the
// children get the same ratio.
void TWinControl::ChangeScale(int M, int D) {
    if (M == D || M <= 0 || D <= 0) return;
    TControl::ChangeScale(M, D);
    if (FHandle && FParent)
        SetWindowPos(FHandle, nullptr, FLeft, FTop, FWidth, FHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    const std::vector<TControl*> children = FControls;
    for (TControl* c : children) c->ChangeScale(M, D);
}

// Shifts or stretches children by the change in size. If the width grows from 200 to 260, dw is
// 60: a child anchored right moves by 60, one anchored left and right widens by 60, one anchored
// to neither moves by 30, and one anchored left stays. Windowed children pass a new size on to
// their own children through SetBounds.
void TWinControl::Resized(int oldWidth, int oldHeight) {
    const SIZE now = ClientArea();  // what the anchors refer to
    const int dw = now.cx - oldWidth, dh = now.cy - oldHeight;
    if (dw == 0 && dh == 0) return;
    const std::vector<TControl*> children = FControls;
    for (TControl* c : children) {
        const int a = c->Anchors();
        int left = c->Left(), top = c->Top(), width = c->Width(), height = c->Height();
        // Anchored to the right or bottom: the distance to that edge stays.
        if (a & akRight) {
            if (a & akLeft)
                width += dw;
            else
                left += dw;
        } else if (!(a & akLeft)) {
            left += dw / 2;  // anchored to neither side: stays centred
        }
        if (a & akBottom) {
            if (a & akTop)
                height += dh;
            else
                top += dh;
        } else if (!(a & akTop)) {
            top += dh / 2;
        }
        c->SetBounds(left, top, width, height);
    }
}

// Handles one name itself; for others the result of TControl tells whether the property was known.
bool TWinControl::ReadProperty(const std::string& name, const TValue& value, TReader& reader) {
    if (name == "Transparent") {
        SetTransparent(value.AsBool());
        return true;
    }
    return TControl::ReadProperty(name, value, reader);
}
