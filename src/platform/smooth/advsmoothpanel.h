#pragma once
// Smooth controls: a container panel with a rounded gradient body, drop shadow
// and an underlined caption. Its window text is the caption.
#include <string>

#include "smooth/gdipfill.h"
#include "smooth/panelcaption.h"
#include "vcl/controls.h"

class TAdvSmoothPanel : public TWinControl {
public:
    static constexpr const char* StaticClassName = "TAdvSmoothPanel";
    explicit TAdvSmoothPanel(TComponent* AOwner);

    TGDIPFill Fill;
    TAdvSmoothPanelCaption Caption;
    // The pack's version text from the form; nothing depends on it.
    const std::wstring& Version() const { return FVersion; }

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;
    TPersistent* SubProperty(const std::string& name) override;
    // Also scales the caption fonts, which are not the control's own Font.
    void ChangeScale(int M, int D) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void Paint(HDC dc) override;

private:
    std::wstring FVersion;
};
