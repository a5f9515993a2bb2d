/*
 * Extends the common caption with an underline and a second, formatted text. PanelStyle() wraps
 * the base class's Style() with the line settings for drawing, and names not handled here go on to
 * TSmoothCaption.
 */
#include "smooth/panelcaption.h"

TAdvSmoothPanelCaption::TAdvSmoothPanelCaption() : TSmoothCaption(plTopLeft) {
    ColorStart = 0xB0721C;
    ColorEnd = 0x9F661A;
    // Negative, so 16 pixels of character height rather than cell height.
    Font.SetHeight(-16);
}

TPanelCaptionStyle TAdvSmoothPanelCaption::PanelStyle() const {
    TPanelCaptionStyle s;
    s.Text = Style();
    s.Line = Line;
    s.LineColor = LineColor;
    return s;
}

bool TAdvSmoothPanelCaption::ReadProperty(const std::string& name, const TValue& value,
                                          TReader& reader) {
    if (name == "Line")
        Line = value.AsBool();
    else if (name == "LineColor")
        LineColor = ColorFromValue(value);
    else if (name == "HTMLText")
        HTMLText = value.AsString();
    else
        return TSmoothCaption::ReadProperty(name, value, reader);
    // Only for the settings above; the base class signals its own.
    Changed();
    return true;
}

TPersistent* TAdvSmoothPanelCaption::SubProperty(const std::string& name) {
    if (name == "HTMLFont") return &HTMLFont;
    return TSmoothCaption::SubProperty(name);
}
