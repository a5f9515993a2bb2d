// Controls: position, size, colour, font and the settings that every control reads.
#include "vcl/controls.h"

#include "vcl/cursors.h"

namespace {

// Set while a control takes over its parent's font: that change must not
// clear ParentFont the way a change of the control's own font does.
int gInheritingFont = 0;

struct InheritingFont {
    InheritingFont() { ++gInheritingFont; }
    ~InheritingFont() { --gInheritingFont; }
    InheritingFont(const InheritingFont&) = delete;
    InheritingFont& operator=(const InheritingFont&) = delete;
};

// Stored positions and sizes; far outside any screen means a broken stream.
constexpr int kMaxCoord = 1 << 20;

}  // namespace

// ---- TControl -------------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    FFont.OnChange = [this] {
        if (gInheritingFont) return;
        FParentFont = false;
        FontChanged();
    };
}

TControl::~TControl() {
    FFont.OnChange = nullptr;
    if (FParent) FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    if (auto* self = dynamic_cast<TWinControl*>(this); self && self->HandleAllocated()) {
        if (parent && parent->HandleAllocated()) {
            ::SetParent(self->Handle(), parent->Handle());
            SetWindowPos(self->Handle(), nullptr, FLeft, FTop, FWidth, FHeight,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            self->DestroyHandle();  // made again, under the new parent, when needed
        }
    }
    TWinControl* old = FParent;
    FParent = nullptr;  // RemoveControl and InsertControl see the new state
    if (old) {
        old->RemoveControl(this);
        Invalidate();
    }
    FParent = parent;
    if (parent) {
        parent->InsertControl(this);
        if (FParentFont) SetParentFont(true);
        Invalidate();
    }
}

void TControl::SetStreamParent(TComponent* parent) {
    if (auto* w = dynamic_cast<TWinControl*>(parent)) SetParent(w);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    Invalidate();  // the old place
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    Invalidate();  // the new one
}

void TControl::SetVisible(bool visible) {
    if (visible == FVisible) return;
    FVisible = visible;
    Invalidate();  // the parent paints this area anew, with or without the control
}

void TControl::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    Invalidate();
}

void TControl::SetParentFont(bool value) {
    FParentFont = value;
    if (!value || !FParent) return;
    {
        InheritingFont guard;
        FFont.Assign(FParent->Font());
    }
    FontChanged();
}

void TControl::SetText(const std::wstring& text) {
    if (text == FText) return;
    FText = text;
    TextChanged();
    Invalidate();
}

void TControl::Invalidate() {
    if (FParent) ++FParent->FLookChanges;
    if (!FParent || !FParent->HandleAllocated() || FWidth <= 0 || FHeight <= 0) return;
    RECT r = BoundsRect();
    // Windowed siblings over this area that let the parent show through need it too.
    RedrawWindow(FParent->Handle(), &r, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TControl::ChangeScale(int M, int D) {
    if (M == D || M <= 0 || D <= 0) return;
    // Straight into the fields: the parent scales the children itself, so the
    // anchors must not move them a second time.
    Invalidate();
    FLeft = MulDiv(FLeft, M, D);
    FTop = MulDiv(FTop, M, D);
    FWidth = MulDiv(FWidth, M, D);
    FHeight = MulDiv(FHeight, M, D);
    if (!FParentFont) FFont.SetHeight(MulDiv(FFont.Height(), M, D));
    Invalidate();
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::FontChanged() {
    // Children that take this font follow it.
    if (auto* self = dynamic_cast<TWinControl*>(this)) {
        const std::vector<TControl*> children = self->Controls();
        for (TControl* c : children)
            if (c->ParentFont()) c->SetParentFont(true);
    }
    Invalidate();
}

TPersistent* TControl::SubProperty(const std::string& name) {
    if (name == "Font") return &FFont;
    return TComponent::SubProperty(name);
}

bool TControl::ReadProperty(const std::string& name, const TValue& value, TReader& reader) {
    if (name == "Left") {
        SetBounds(IntIn(value, -kMaxCoord, kMaxCoord), FTop, FWidth, FHeight);
    } else if (name == "Top") {
        SetBounds(FLeft, IntIn(value, -kMaxCoord, kMaxCoord), FWidth, FHeight);
    } else if (name == "Width") {
        SetBounds(FLeft, FTop, IntIn(value, 0, kMaxCoord), FHeight);
    } else if (name == "Height") {
        SetBounds(FLeft, FTop, FWidth, IntIn(value, 0, kMaxCoord));
    } else if (name == "Anchors") {
        static const char* const kAnchorNames[] = {"akLeft", "akTop", "akRight", "akBottom"};
        SetAnchors(SetFlags(value, kAnchorNames, L"anchor"));
    } else if (name == "Visible") {
        SetVisible(value.AsBool());
    } else if (name == "Cursor") {
        TCursor cursor = crDefault;
        if (value.kind == TValue::Kind::Ident) {
            if (!vclcursor::FromIdent(value.ident, cursor))
                throw EReadError(L"Invalid cursor " + Wide(value.ident));
        } else {
            cursor = IntIn(value, -32768, 32767);
        }
        SetCursor(cursor);
    } else if (name == "Color") {
        SetColor(ColorFromValue(value));
    } else if (name == "ParentFont") {
        SetParentFont(value.AsBool());
    } else if (name == "Caption" || name == "Text") {
        SetText(value.AsString());
    } else if (name == "Hint") {
        value.AsString();  // no tooltips in this library
    } else if (name == "OnClick" || name == "OnDblClick") {
        TNotifyEvent& event = name == "OnClick" ? OnClick : OnDblClick;
        event = reader.ReadEvent(value);
    } else if (name == "TabOrder" || name == "ExplicitLeft" || name == "ExplicitTop" ||
               name == "ExplicitWidth" || name == "ExplicitHeight") {
        value.AsInt();  // the designer's; nothing here takes the focus
    } else if (name == "DesignSize") {
        if (value.kind != TValue::Kind::List) throw EReadError(L"List expected");
    } else if (name == "ParentColor" || name == "ParentBackground" || name == "TabStop" ||
               name == "ShowHint" || name == "ParentShowHint") {
        value.AsBool();
    } else {
        return TComponent::ReadProperty(name, value, reader);
    }
    return true;
}

// ---- TGraphicControl ------------------------------------------------------------

void TGraphicControl::Invalidate() { TControl::Invalidate(); }
