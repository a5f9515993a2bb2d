// The label: its text in its font, sized to the text unless told otherwise.
#include "vcl/stdctrls.h"

#include "vcl/gdiutil.h"

namespace {
// Shows a one-line caption and, while AutoSize is on, fits the control to it. A change of text,
// font or AutoSize and the end of loading all lead to AdjustBounds, which measures with the same
// format flags that Paint draws with, so the two agree. DT_NOPREFIX keeps an ampersand as a plain
// character.
constexpr UINT kTextFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
}

TLabel::TLabel(TComponent* AOwner) : TWinControl(AOwner) {
    FTransparent = true;
    FWidth = 65;
    FHeight = 17;
}

void TLabel::CreateParams(TCreateParams& params) {
    params.className = L"TLabel";
    params.style = WS_CHILD | WS_CLIPSIBLINGS;
}

void TLabel::SetAutoSize(bool value) {
    if (value == FAutoSize) return;
    FAutoSize = value;
    AdjustBounds();
}

void TLabel::Loaded() {
    TWinControl::Loaded();
    // AdjustBounds does nothing during loading, so the size is settled here.
    AdjustBounds();
}

void TLabel::FontChanged() {
    TWinControl::FontChanged();
    AdjustBounds();
}

void TLabel::TextChanged() { AdjustBounds(); }

void TLabel::AdjustBounds() {
    if (!FAutoSize || Loading()) return;
    vclgdi::ScreenDC screen;
    if (!screen.Get()) return;
    // Declared after screen and so destroyed first: the old font is back in the DC before that is
    // released.
    vclgdi::Selected font(screen.Get(), FFont.Handle());
    // An empty caption still has the height of a line.
    const std::wstring text = FText.empty() ? std::wstring(L" ") : FText;
    RECT r{0, 0, 0, 0};
    DrawTextW(screen.Get(), text.c_str(), static_cast<int>(text.size()), &r,
              kTextFormat | DT_CALCRECT);
    // Left and top stay put; only width and height follow the text.
    SetBounds(FLeft, FTop, r.right - r.left, r.bottom - r.top);
}

void TLabel::Paint(HDC dc) {
    if (FText.empty()) return;
    vclgdi::Selected font(dc, FFont.Handle());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, ColorToRGB(FFont.Color()));
    RECT r{0, 0, FWidth, FHeight};
    DrawTextW(dc, FText.c_str(), static_cast<int>(FText.size()), &r, kTextFormat);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
}

bool TLabel::ReadProperty(const std::string& name, const TValue& value, TReader& reader) {
    if (name == "AutoSize") {
        SetAutoSize(value.AsBool());
        return true;
    }
    return TWinControl::ReadProperty(name, value, reader);
}
