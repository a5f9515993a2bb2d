// Stored enumeration values of the smooth controls.
#include "smooth/idents.h"

#include <iterator>

#include "vcl/filer.h"

namespace smooth {
namespace {

// In the order of the enumerations in styles.h.
const char* const kGradients[] = {"gtSolid", "gtVertical", "gtHorizontal", "gtForwardDiagonal",
                                  "gtBackwardDiagonal", "gtAngle", "gtHatch", "gtTexture",
                                  "gtPath", "gtNone"};
const char* const kRoundings[] = {"rtNone", "rtTop", "rtBottom", "rtBoth"};
const char* const kLocations[] = {"plTopLeft", "plTopCenter", "plTopRight", "plCenterLeft",
                                  "plCenterCenter", "plCenterRight", "plBottomLeft",
                                  "plBottomCenter", "plBottomRight", "plCustom"};

}  // namespace

TGDIPGradient GradientFromValue(const TValue& value) {
    return static_cast<TGDIPGradient>(filer::IdentIndex(value, kGradients, L"gradient type"));
}

TFillRoundingType RoundingTypeFromValue(const TValue& value) {
    return static_cast<TFillRoundingType>(filer::IdentIndex(value, kRoundings, L"rounding type"));
}

TCaptionLocation LocationFromValue(const TValue& value) {
    return static_cast<TCaptionLocation>(
        filer::IdentIndex(value, kLocations, L"caption location"));
}

std::string HatchStyleFromValue(const TValue& value) {
    const std::string& ident = value.AsIdent();
    const std::string prefix = "HatchStyle";
    if (ident.size() <= prefix.size() || ident.compare(0, prefix.size(), prefix) != 0)
        throw EReadError(L"Invalid hatch style " + filer::Wide(ident));
    return ident;
}

int IntFromValue(const TValue& value, int low, int high) {
    return filer::IntIn(value, low, high);
}

int ByteFromValue(const TValue& value) { return IntFromValue(value, 0, 255); }

}  // namespace smooth
