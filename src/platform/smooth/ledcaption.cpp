/*
 * Holds what the LED clock shows, a number or a date-time, and turns it into the text and the
 * style for drawing. Value and Format count while the type is vtNormal, TimeValue and TimeFormat
 * while it is vtDateTime; the idle pair is still stored, but silently. Changes to the display go
 * out through OnValueChange, and colours read from storage through OnChange. DisplayText() builds
 * the text anew at each call, so no cached text can go stale.
 */
#include "smooth/ledcaption.h"

#include <algorithm>
#include <cmath>

#include "rtl/sysstr.h"
#include "smooth/idents.h"

using namespace smooth;

namespace {

// "000.00": at least three digits before the point, two after it.
std::wstring FormatNumber(const std::wstring& format, double value) {
    if (!std::isfinite(value)) return L"";
    const std::size_t point = format.find(L'.');
    int whole = 0, decimals = 0;
    // Only zeros count, and without a point they all count as whole digits. "000.00" gives whole 3
    // and decimals 2.
    for (std::size_t i = 0; i < format.size(); ++i)
        if (format[i] == L'0') (point != std::wstring::npos && i > point ? decimals : whole)++;
    // A format such as ".00" still gets one digit before the point.
    whole = std::max(whole, 1);
    std::wstring text = FloatToFixed(value, decimals);
    // Zeros after the sign up to the format's width, as printf's "%0*.*f" pads.
    const auto width =
        static_cast<std::size_t>(whole + (decimals > 0 ? decimals + 1 : 0) + (value < 0 ? 1 : 0));
    // With "000.00", 5.5 becomes "5.50" and is padded to width 6 as "005.50"; -5.5 has width 7 and
    // becomes "-005.50". A longer text stays whole, and the test also keeps the unsigned
    // subtraction from wrapping.
    if (text.size() < width) text.insert(text[0] == L'-' ? 1 : 0, width - text.size(), L'0');
    return text;
}

}  // namespace

// Signals whichever type is chosen, since the other value and format now supply the text.
void TAdvSmoothLedLabelCaption::SetValueType(TLedValueType type) {
    if (type == FValueType) return;
    FValueType = type;
    ValueChanged();
}

// The new time is kept even while a number is on display, and appears once the type becomes
// vtDateTime.
void TAdvSmoothLedLabelCaption::SetTimeValue(TDateTime value) {
    if (value == FTimeValue) return;
    FTimeValue = value;
    if (FValueType == vtDateTime) ValueChanged();
}

void TAdvSmoothLedLabelCaption::SetTimeFormat(const std::wstring& format) {
    if (format == FTimeFormat) return;
    FTimeFormat = format;
    if (FValueType == vtDateTime) ValueChanged();
}

void TAdvSmoothLedLabelCaption::SetValue(double value) {
    if (value == FValue) return;
    FValue = value;
    if (FValueType == vtNormal) ValueChanged();
}

void TAdvSmoothLedLabelCaption::SetFormat(const std::wstring& format) {
    if (format == FFormat) return;
    FFormat = format;
    if (FValueType == vtNormal) ValueChanged();
}

void TAdvSmoothLedLabelCaption::ValueChanged() {
    if (OnValueChange) OnValueChange();
}

std::wstring TAdvSmoothLedLabelCaption::DisplayText() const {
    if (FValueType == vtNormal) return FormatNumber(FFormat, FValue);
    if (!std::isfinite(FTimeValue)) return L"";
    try {
        return FormatDateTime(FTimeFormat, FTimeValue);
    } catch (const Exception&) {
        // A value outside the calendar shows nothing rather than failing a paint.
        return L"";
    }
}

TLedStyle TAdvSmoothLedLabelCaption::Style() const {
    TLedStyle s;
    s.ColorStart = ColorStart;
    s.ColorEnd = ColorEnd;
    s.GradientType = GradientType;
    s.ColorOff = ColorOff;
    s.ColorOffOpacity = ColorOffOpacity;
    // In a number the point is drawn as one dot at the base line; in a time the separators are
    // drawn as two dots.
    s.DecimalPoint = FValueType == vtNormal;
    return s;
}

bool TAdvSmoothLedLabelCaption::ReadProperty(const std::string& name, const TValue& value,
                                             TReader&) {
    if (name == "ValueType") {
        static const char* const types[] = {"vtNormal", "vtDateTime"};
        // The table must keep the order of TLedValueType, because the index is cast to it.
        SetValueType(static_cast<TLedValueType>(IdentIndex(value, types, L"value type")));
        return true;
    }
    if (name == "TimeValue") {
        SetTimeValue(value.AsDouble());
        return true;
    }
    if (name == "TimeFormat") {
        SetTimeFormat(value.AsString());
        return true;
    }
    if (name == "Value") {
        SetValue(value.AsDouble());
        return true;
    }
    if (name == "Format") {
        SetFormat(value.AsString());
        return true;
    }
    if (name == "ColorStart")
        ColorStart = ColorFromValue(value);
    else if (name == "ColorEnd")
        ColorEnd = ColorFromValue(value);
    else if (name == "ColorOff")
        ColorOff = ColorFromValue(value);
    else if (name == "ColorOffOpacity")
        ColorOffOpacity = IntIn(value, 0, 255);
    else if (name == "GradientType")
        GradientType = GradientFromValue(value);
    else if (name == "HatchStyle")
        HatchStyle = HatchStyleFromValue(value);
    else
        return false;
    // Reached by the colour settings only: the value settings above return early, as their setters
    // have already signalled OnValueChange where needed.
    if (OnChange) OnChange();
    return true;
}
