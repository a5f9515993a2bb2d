#pragma once
// Smooth controls: the fill settings of a control ("Fill.Color", "Fill.Rounding", ...).
#include <functional>

#include "smooth/styles.h"
#include "vcl/classes.h"

// The settings are plain fields (see TFillStyle); after changing them in code,
// call Changed() so that the control repaints.
class TGDIPFill : public TPersistent, public TFillStyle {
public:
    TGDIPFill() = default;
    TGDIPFill(const TGDIPFill&) = delete;
    TGDIPFill& operator=(const TGDIPFill&) = delete;

    const TFillStyle& Style() const { return *this; }
    void Changed() {
        if (OnChange) OnChange();
    }
    std::function<void()> OnChange;

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;
};
