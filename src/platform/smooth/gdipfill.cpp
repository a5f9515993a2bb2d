/*
 * Reads the stored settings of a fill into the TFillStyle fields that TGDIPFill inherits. Colours
 * and bounded integers are matched through two tables of names and member pointers, while the two
 * gradients and the rounding type are compared by name because each needs its own conversion. A
 * name found in one of these ways ends in a single Changed(), which runs the owner's OnChange.
 */
#include "smooth/gdipfill.h"

#include "smooth/idents.h"

using namespace smooth;

bool TGDIPFill::ReadProperty(const std::string& name, const TValue& value, TReader&) {
    struct ColorField {
        const char* name;
        TColor TFillStyle::*field;
    };
    struct IntField {
        const char* name;
        int TFillStyle::*field;
        int low, high;
    };
    static const ColorField colors[] = {
        {"Color", &TFillStyle::Color},
        {"ColorTo", &TFillStyle::ColorTo},
        {"ColorMirror", &TFillStyle::ColorMirror},
        {"ColorMirrorTo", &TFillStyle::ColorMirrorTo},
        {"BorderColor", &TFillStyle::BorderColor},
        {"ShadowColor", &TFillStyle::ShadowColor},
    };
    // The last two numbers are the bounds handed to IntIn: an opacity gets 0 to 255, Rounding 0 to
    // 10000.
    static const IntField ints[] = {
        {"Opacity", &TFillStyle::Opacity, 0, 255},
        {"OpacityTo", &TFillStyle::OpacityTo, 0, 255},
        {"OpacityMirror", &TFillStyle::OpacityMirror, 0, 255},
        {"OpacityMirrorTo", &TFillStyle::OpacityMirrorTo, 0, 255},
        {"BorderOpacity", &TFillStyle::BorderOpacity, 0, 255},
        {"ShadowOpacity", &TFillStyle::ShadowOpacity, 0, 255},
        {"BorderWidth", &TFillStyle::BorderWidth, 0, 1000},
        {"Rounding", &TFillStyle::Rounding, 0, 10000},
        {"ShadowOffset", &TFillStyle::ShadowOffset, 0, 1000},
    };
    TFillStyle& style = *this;
    bool known = false;
    for (const ColorField& c : colors)
        if (name == c.name) {
            style.*c.field = ColorFromValue(value);
            known = true;
        }
    for (const IntField& i : ints)
        if (name == i.name) {
            style.*i.field = IntIn(value, i.low, i.high);
            known = true;
        }
    if (name == "GradientType") {
        GradientType = GradientFromValue(value);
        known = true;
    } else if (name == "GradientMirrorType") {
        GradientMirrorType = GradientFromValue(value);
        known = true;
    } else if (name == "RoundingType") {
        RoundingType = RoundingTypeFromValue(value);
        known = true;
    }
    // Signalled after the store, so OnChange sees the new value; an unknown name signals nothing
    // and returns false.
    if (known) Changed();
    return known;
}
