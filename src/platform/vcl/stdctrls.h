#pragma once
// Class library: the label.
#include "vcl/controls.h"

// A line of text in a child window whose window text is the caption. By default
// it takes the size of its text and lets its parent show behind the text.
class TLabel : public TWinControl {
public:
    static constexpr const char* StaticClassName = "TLabel";
    explicit TLabel(TComponent* AOwner);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);

    void Loaded() override;
    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void Paint(HDC dc) override;
    void FontChanged() override;
    void TextChanged() override;

private:
    void AdjustBounds();
    bool FAutoSize = true;
};
