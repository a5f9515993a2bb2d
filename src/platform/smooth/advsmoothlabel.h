#pragma once
// Smooth controls: one line of anti-aliased gradient text. Its window text is the caption.
#include <string>

#include "smooth/gdipfill.h"
#include "smooth/labelcaption.h"
#include "vcl/controls.h"

class TAdvSmoothLabel : public TWinControl {
public:
    static constexpr const char* StaticClassName = "TAdvSmoothLabel";
    explicit TAdvSmoothLabel(TComponent* AOwner);

    // Drawn only when the label is not transparent.
    TGDIPFill Fill;
    TAdvSmoothLabelCaption Caption;
    // A second text behind the caption, drawn only when CaptionShadowVisible.
    TAdvSmoothLabelCaption CaptionShadow;
    bool CaptionShadowVisible() const { return FCaptionShadowVisible; }
    void SetCaptionShadowVisible(bool value);
    const std::wstring& Version() const { return FVersion; }

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;
    TPersistent* SubProperty(const std::string& name) override;
    // Also scales the caption fonts, which are not the control's own Font.
    void ChangeScale(int M, int D) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void Paint(HDC dc) override;

private:
    bool FCaptionShadowVisible = false;
    std::wstring FVersion;
};
