/*
 * Shows a caption as smooth text, with an optional shadow text beneath it. The constructor ties
 * the callbacks of Fill, Caption and CaptionShadow to the control, so that changes to them lead to
 * a repaint, while a new caption text goes through SetText to become the window text. Paint takes
 * both texts and styles from the caption objects, not from the window text.
 */
#include "smooth/advsmoothlabel.h"

#include "smooth/draw_panel.h"
#include "smooth/fontdesc.h"
#include "smooth/draw_text.h"
#include "smooth/smoothcontrol.h"

using namespace smooth;

TAdvSmoothLabel::TAdvSmoothLabel(TComponent* AOwner) : TWinControl(AOwner) {
    EnsureGdiplus();
    SetTransparent(true);
    CaptionShadow.ColorStart = clGray;
    CaptionShadow.ColorEnd = clSilver;
    auto repaint = [this] { Invalidate(); };
    Fill.OnChange = repaint;
    Caption.OnTextChange = [this](const std::wstring& text) { SetText(text); };
    Caption.OnChange = repaint;
    CaptionShadow.OnTextChange = [this](const std::wstring&) {
        // A hidden shadow's text is not on display; SetCaptionShadowVisible repaints once it is
        // shown.
        if (FCaptionShadowVisible) Invalidate();
    };
    CaptionShadow.OnChange = repaint;
}

void TAdvSmoothLabel::SetCaptionShadowVisible(bool value) {
    if (value == FCaptionShadowVisible) return;
    FCaptionShadowVisible = value;
    Invalidate();
}

bool TAdvSmoothLabel::ReadProperty(const std::string& name, const TValue& value, TReader& reader) {
    if (name == "CaptionShadowVisible") {
        SetCaptionShadowVisible(value.AsBool());
        return true;
    }
    // The first reader that accepts the name ends the chain; the base class comes last.
    return ReadCommonProperty(*this, FVersion, name, value) ||
           TWinControl::ReadProperty(name, value, reader);
}

TPersistent* TAdvSmoothLabel::SubProperty(const std::string& name) {
    if (name == "Fill") return &Fill;
    if (name == "Caption") return &Caption;
    if (name == "CaptionShadow") return &CaptionShadow;
    return TWinControl::SubProperty(name);
}

void TAdvSmoothLabel::ChangeScale(int M, int D) {
    TWinControl::ChangeScale(M, D);
    ScaleFont(Caption.Font, M, D);
    ScaleFont(CaptionShadow.Font, M, D);
}

void TAdvSmoothLabel::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.className = L"TAdvSmoothLabel";
}

void TAdvSmoothLabel::Paint(HDC dc) {
    const RECT r{0, 0, Width(), Height()};
    if (!Transparent()) DrawFill(dc, r, Fill);
    // Drawn before the caption, so that the caption lies on top.
    if (FCaptionShadowVisible) DrawSmoothText(dc, r, CaptionShadow.Text(), CaptionShadow.Style());
    DrawSmoothText(dc, r, Caption.Text(), Caption.Style());
}
