#pragma once
// Smooth controls: the panel's caption, underlined across the panel's body.
#include "smooth/smoothcaption.h"

class TAdvSmoothPanelCaption : public TSmoothCaption {
public:
    TAdvSmoothPanelCaption();

    bool Line = true;
    TColor LineColor = 0xB0721C;
    // A second, formatted caption; kept, not drawn.
    TFont HTMLFont;
    std::wstring HTMLText;

    TPanelCaptionStyle PanelStyle() const;

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;
    TPersistent* SubProperty(const std::string& name) override;
};
