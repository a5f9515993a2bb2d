#pragma once
// Smooth controls: an LED-style clock of seven-segment figures. Its window text
// is the text on display ("hh:nn:ss" for a time).
#include <string>

#include "smooth/gdipfill.h"
#include "smooth/ledcaption.h"
#include "smooth/ledpicture.h"
#include "vcl/controls.h"

class TAdvSmoothLedLabel : public TWinControl {
public:
    static constexpr const char* StaticClassName = "TAdvSmoothLedLabel";
    explicit TAdvSmoothLedLabel(TComponent* AOwner);

    // Drawn only when the clock is not transparent.
    TGDIPFill Fill;
    TAdvSmoothLedLabelCaption Caption;
    const std::wstring& Version() const { return FVersion; }

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;
    TPersistent* SubProperty(const std::string& name) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void Paint(HDC dc) override;

private:
    // A new value: a new window text and a repaint, when the text shows a change.
    void UpdateDisplay();

    std::wstring FVersion;
    smooth::TLedPicture FPicture;
};
