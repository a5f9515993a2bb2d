/*
 * Shows the caption's value as LED figures and keeps the window text equal to the text on display.
 * A new value runs from Caption.OnValueChange through UpdateDisplay to SetText, and Paint draws
 * Text() in the caption's style. Other changes to the caption or the fill just invalidate the
 * control.
 */
#include "smooth/advsmoothledlabel.h"

#include "smooth/draw_led.h"
#include "smooth/draw_panel.h"
#include "smooth/smoothcontrol.h"

using namespace smooth;

TAdvSmoothLedLabel::TAdvSmoothLedLabel(TComponent* AOwner) : TWinControl(AOwner) {
    EnsureGdiplus();
    SetTransparent(true);
    SetKeepsBackground(true);  // it repaints every second over the panel's gradient
    Fill.OnChange = [this] { Invalidate(); };
    Caption.OnValueChange = [this] { UpdateDisplay(); };
    Caption.OnChange = [this] { Invalidate(); };
    // Paint reads Text(), so it has to match the caption even before the first value change.
    TWinControl::SetText(Caption.DisplayText());
}

void TAdvSmoothLedLabel::UpdateDisplay() {
    SetText(Caption.DisplayText());  // the window text; a repaint only when it changed
}

bool TAdvSmoothLedLabel::ReadProperty(const std::string& name, const TValue& value,
                                      TReader& reader) {
    return ReadCommonProperty(*this, FVersion, name, value) ||
           TWinControl::ReadProperty(name, value, reader);
}

TPersistent* TAdvSmoothLedLabel::SubProperty(const std::string& name) {
    if (name == "Fill") return &Fill;
    if (name == "Caption") return &Caption;
    return TWinControl::SubProperty(name);
}

void TAdvSmoothLedLabel::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.className = L"TAdvSmoothLedLabel";
}

void TAdvSmoothLedLabel::Paint(HDC dc) {
    // Over a kept background the clock keeps its picture too.
    if (const unsigned background = BackgroundVersion(dc)) {
        // The picture gets the size, text, style and background version, and a callback that
        // paints the background into the DC it is handed.
        FPicture.Draw(dc, SIZE{Width(), Height()}, Text(), Caption.Style(), background,
                      [this](HDC to) { PaintBackground(to); });
        return;
    }
    // With a background version of 0 the stored picture is dropped and the clock is drawn
    // directly.
    FPicture.Clear();
    const RECT r{0, 0, Width(), Height()};
    if (!Transparent()) DrawFill(dc, r, Fill);
    DrawLed(dc, r, Text(), Caption.Style());
}
