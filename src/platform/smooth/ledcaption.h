#pragma once
// Smooth controls: what the LED clock shows and in which colours.
#include <windows.h>

#include <functional>
#include <string>

#include "rtl/sysutils.h"
#include "smooth/styles.h"
#include "vcl/graphics.h"

enum TLedValueType { vtNormal, vtDateTime };

class TAdvSmoothLedLabelCaption : public TPersistent {
public:
    TAdvSmoothLedLabelCaption() = default;
    TAdvSmoothLedLabelCaption(const TAdvSmoothLedLabelCaption&) = delete;
    TAdvSmoothLedLabelCaption& operator=(const TAdvSmoothLedLabelCaption&) = delete;

    TLedValueType ValueType() const { return FValueType; }
    void SetValueType(TLedValueType type);
    // A date-time value, shown in TimeFormat (vtDateTime).
    TDateTime TimeValue() const { return FTimeValue; }
    void SetTimeValue(TDateTime value);
    const std::wstring& TimeFormat() const { return FTimeFormat; }
    void SetTimeFormat(const std::wstring& format);
    // A number, shown in Format: zeros before and after the point (vtNormal).
    double Value() const { return FValue; }
    void SetValue(double value);
    const std::wstring& Format() const { return FFormat; }
    void SetFormat(const std::wstring& format);

    // The text on display: TimeValue in TimeFormat, or Value in Format.
    std::wstring DisplayText() const;

    TColor ColorStart = TLedStyle{}.ColorStart;
    TColor ColorEnd = TLedStyle{}.ColorEnd;
    TGDIPGradient GradientType = TLedStyle{}.GradientType;
    TColor ColorOff = TLedStyle{}.ColorOff;
    int ColorOffOpacity = TLedStyle{}.ColorOffOpacity;
    std::string HatchStyle = "HatchStyleHorizontal";  // used by hatched gradients only

    TLedStyle Style() const;

    // The value on display changed / a colour changed.
    std::function<void()> OnValueChange;
    std::function<void()> OnChange;

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;

private:
    void ValueChanged();

    TLedValueType FValueType = vtNormal;
    TDateTime FTimeValue = 0;
    std::wstring FTimeFormat = L"hh:nn:ss";
    double FValue = 0;
    std::wstring FFormat = L"0.00";
};
