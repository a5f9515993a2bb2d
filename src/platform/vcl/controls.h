#pragma once
// Class library: controls, windowed controls and their painting.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "vcl/classes.h"
#include "vcl/graphics.h"

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crHandPoint = -21;

enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

class TWinControl;

class TControl : public TComponent {
public:
    static constexpr const char* StaticClassName = "TControl";
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    void SetStreamParent(TComponent* parent) override;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    virtual void SetBounds(int left, int top, int width, int height);
    RECT BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    int Anchors() const { return FAnchors; }
    void SetAnchors(int anchors) { FAnchors = anchors; }

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool visible);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor) { FCursor = cursor; }
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TFont& Font() { return FFont; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);

    // The text that the control shows (the window text of a windowed one).
    virtual std::wstring Text() const { return FText; }
    virtual void SetText(const std::wstring& text);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // Redraws the control (for a graphic control: its area of the parent).
    virtual void Invalidate();
    // Scales position, size and font by M/D (form scaling).
    virtual void ChangeScale(int M, int D);

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;
    TPersistent* SubProperty(const std::string& name) override;

protected:
    virtual void Click();
    virtual void DblClick();
    virtual void FontChanged();
    virtual void TextChanged() {}

    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    int FAnchors = akLeft | akTop;
    bool FVisible = true;
    TCursor FCursor = crDefault;
    TColor FColor = clBtnFace;
    TFont FFont;
    bool FParentFont = true;
    std::wstring FText;
};

// A control without a window: its parent paints it, after its own content.
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    // Draws into dc whose origin is the control's top left corner.
    virtual void Paint(HDC dc) = 0;
    void Invalidate() override;
};

struct TCreateParams {
    const wchar_t* className = L"TWinControl";
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    DWORD exStyle = 0;
    int x = 0, y = 0, width = 0, height = 0;
    HWND parent = nullptr;
    UINT classStyle = CS_DBLCLKS;
};

class TWinControl : public TControl {
public:
    static constexpr const char* StaticClassName = "TWinControl";
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;  // destroys the window; the owner frees the children

    // The window, made on first use (after its parent's).
    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void DestroyHandle();

    const std::vector<TControl*>& Controls() const { return FControls; }
    void InsertControl(TControl* c);
    void RemoveControl(TControl* c);

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetText(const std::wstring& text) override;
    void Invalidate() override;
    // Invalidates the whole window and paints it at once.
    void Repaint();

    // Where the parent's content shows through (the default for smooth controls).
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    // Draws the control's own content and its graphic children into any DC, in
    // client coordinates. WM_PAINT does this double-buffered, after the background.
    void PaintTo(HDC dc);
    // The background: the colour, or when transparent, what the parents show here.
    void PaintBackground(HDC dc);
    // The client area's size: a form's client size, another control's own size.
    SIZE ClientArea() const;
    // For a transparent control that repaints often over costly parents: keeps
    // what they show behind it as a bitmap, drawn again only when their look,
    // size or place, or the screen's colours or pixels per inch, change.
    bool KeepsBackground() const { return FKeptBackground != nullptr; }
    void SetKeepsBackground(bool keep);
    // The kept background brought up to date for a DC like dc: its version, a
    // new one each time it is drawn again; 0 when none stands in for such a DC.
    unsigned BackgroundVersion(HDC dc);
    // For a control whose look costs much and shows behind transparent children:
    // keeps what PaintBackground and PaintTo draw as a bitmap, for its own paints
    // and its children's backgrounds, drawn again only when its look, or anything
    // its kept background would be drawn again for, changes.
    bool KeepsLook() const { return FKeptLook != nullptr; }
    void SetKeepsLook(bool keep);
    // PaintBackground and PaintTo, copied from the kept look where it stands in
    // for them in dc's clipping area.
    void PaintLook(HDC dc);
    void ChangeScale(int M, int D) override;

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;

protected:
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWnd();
    // The control's own drawing, over the background, before the graphic children.
    virtual void Paint(HDC dc) { (void)dc; }
    // Every message of the window. The default handles painting, cursor, clicks
    // and sizing, and passes the rest to DefaultHandler.
    virtual LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultHandler(UINT msg, WPARAM wParam, LPARAM lParam);
    // Lays out anchored children after a change of the client size.
    virtual void Resized(int oldWidth, int oldHeight);

    HWND FHandle = nullptr;
    std::vector<TControl*> FControls;
    bool FTransparent = false;

private:
    // Keeps FHandle from WM_NCCREATE to WM_NCDESTROY and passes the rest to WndProc.
    LRESULT WindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    struct TKept;
    struct TKeptDelete {
        void operator()(TKept* kept) const;
    };
    friend class TControl;  // a graphic child's change is a change of this control's look

    // Starts keeping pixels in kept (empty until first drawn), or drops them.
    static void Keep(std::unique_ptr<TKept, TKeptDelete>& kept, bool keep);
    // The system's colours, fonts or pixels per inch changed.
    static void DisplayChanged();
    void PaintParents(HDC dc, SIZE size);
    TKept* CurrentKeptBackground(HDC dc);
    TKept* CurrentKeptLook(HDC dc, const RECT& area);

    // Counts the changes of what PaintBackground and PaintTo draw.
    unsigned FLookChanges = 0;
    std::unique_ptr<TKept, TKeptDelete> FKeptBackground, FKeptLook;
};
