#pragma once
// Smooth controls: a caption of text drawn in a vertical colour gradient.
#include <windows.h>

#include <functional>
#include <string>

#include "smooth/styles.h"
#include "vcl/graphics.h"

class TSmoothCaption : public TPersistent {
public:
    explicit TSmoothCaption(TCaptionLocation location);
    TSmoothCaption(const TSmoothCaption&) = delete;
    TSmoothCaption& operator=(const TSmoothCaption&) = delete;

    const std::wstring& Text() const { return FText; }
    // Stores the text; only a different text reaches OnTextChange (and the screen).
    void SetText(const std::wstring& text);

    TFont Font;
    TColor ColorStart = clBlack;
    TColor ColorEnd = clBlack;
    int Opacity = 255;
    int OpacityTo = 255;
    TCaptionLocation Location;
    int Left = 0, Top = 0;  // plCustom

    // The settings for drawing.
    TTextStyle Style() const;

    // The text changed / anything else that shows changed.
    std::function<void(const std::wstring&)> OnTextChange;
    std::function<void()> OnChange;

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;
    TPersistent* SubProperty(const std::string& name) override;

protected:
    void Changed();

private:
    std::wstring FText;
};
