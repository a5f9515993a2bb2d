/*
 * Draws a filled panel with a caption, which transparent children show behind them. The
 * constructor sets the default look and ties the callbacks of Fill and Caption to Invalidate, with
 * a new caption text passed to SetText. Property names not handled here go on to the base class.
 */
#include "smooth/advsmoothpanel.h"

#include "smooth/draw_panel.h"
#include "smooth/fontdesc.h"
#include "smooth/smoothcontrol.h"

using namespace smooth;

TAdvSmoothPanel::TAdvSmoothPanel(TComponent* AOwner) : TWinControl(AOwner) {
    EnsureGdiplus();
    SetTransparent(true);
    SetKeepsLook(true);  // transparent children show its costly gradient behind them
    // These defaults are set before OnChange is connected, so assigning them does not call
    // Invalidate.
    Fill.Color = 0xFAF1E9;
    Fill.ColorTo = 0xEDD8C7;
    Fill.ColorMirror = 0xEDD8C7;
    Fill.ColorMirrorTo = 0xFFF2E7;
    Fill.GradientMirrorType = gtVertical;
    Fill.BorderColor = 0xE3B28D;
    Fill.OnChange = [this] { Invalidate(); };
    Caption.OnTextChange = [this](const std::wstring& text) { SetText(text); };
    Caption.OnChange = [this] { Invalidate(); };
}

bool TAdvSmoothPanel::ReadProperty(const std::string& name, const TValue& value, TReader& reader) {
    return ReadCommonProperty(*this, FVersion, name, value) ||
           TWinControl::ReadProperty(name, value, reader);
}

TPersistent* TAdvSmoothPanel::SubProperty(const std::string& name) {
    if (name == "Fill") return &Fill;
    if (name == "Caption") return &Caption;
    return TWinControl::SubProperty(name);
}

void TAdvSmoothPanel::ChangeScale(int M, int D) {
    TWinControl::ChangeScale(M, D);
    ScaleFont(Caption.Font, M, D);
    // The caption has a second font, which must be scaled along with the first.
    ScaleFont(Caption.HTMLFont, M, D);
}

void TAdvSmoothPanel::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.className = L"TAdvSmoothPanel";
}

void TAdvSmoothPanel::Paint(HDC dc) {
    const RECT r{0, 0, Width(), Height()};
    // Transparent() is not consulted: the fill is passed on in either case.
    DrawPanel(dc, r, Fill, Caption.PanelStyle(), Caption.Text());
}
