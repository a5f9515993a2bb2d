/*
 * Holds a caption's text, font, colours and place, and gathers them into a TTextStyle for drawing.
 * SetText() reports through OnTextChange, while font changes and settings read from storage go
 * through Changed() to OnChange. Fields set directly in code signal nothing.
 */
#include "smooth/smoothcaption.h"

#include "smooth/fontdesc.h"
#include "smooth/idents.h"

using namespace smooth;

TSmoothCaption::TSmoothCaption(TCaptionLocation location) : Location(location) {
    // The handler keeps this pointer, which stays valid because a caption cannot be copied.
    Font.OnChange = [this] { Changed(); };
}

void TSmoothCaption::SetText(const std::wstring& text) {
    if (text == FText) return;
    FText = text;
    if (OnTextChange) OnTextChange(FText);
}

void TSmoothCaption::Changed() {
    if (OnChange) OnChange();
}

TTextStyle TSmoothCaption::Style() const {
    TTextStyle s;
    s.Font = FontDescOf(Font);
    s.ColorStart = ColorStart;
    s.ColorEnd = ColorEnd;
    s.Opacity = Opacity;
    s.OpacityTo = OpacityTo;
    s.Location = Location;
    s.Left = Left;
    s.Top = Top;
    return s;
}

bool TSmoothCaption::ReadProperty(const std::string& name, const TValue& value, TReader&) {
    if (name == "Text")
        SetText(value.AsString());
    else if (name == "ColorStart")
        ColorStart = ColorFromValue(value);
    else if (name == "ColorEnd")
        ColorEnd = ColorFromValue(value);
    else if (name == "Opacity")
        Opacity = IntIn(value, 0, 255);
    else if (name == "OpacityTo")
        OpacityTo = IntIn(value, 0, 255);
    else if (name == "Location")
        Location = LocationFromValue(value);
    else if (name == "Left")
        Left = IntIn(value, -10000, 10000);
    else if (name == "Top")
        Top = IntIn(value, -10000, 10000);
    else
        return false;
    // A stored Text comes here too, so OnChange follows even when SetText() found the text
    // unchanged.
    Changed();
    return true;
}

TPersistent* TSmoothCaption::SubProperty(const std::string& name) {
    return name == "Font" ? &Font : nullptr;
}
