// Stored enumeration values of the smooth controls.
#include "smooth/idents.h"

#include <iterator>

namespace smooth {
namespace {

// In the order of the enumerations in styles.h.
const char* const kGradients[] = {"gtSolid",
                                  "gtVertical",
                                  "gtHorizontal",
                                  "gtForwardDiagonal",
                                  "gtBackwardDiagonal",
                                  "gtAngle",
                                  "gtHatch",
                                  "gtTexture",
                                  "gtPath",
                                  "gtNone"};
// The position in each table is cast straight to the enumeration, so a new value must go into
// styles.h and here at the same place.
const char* const kRoundings[] = {"rtNone", "rtTop", "rtBottom", "rtBoth"};
const char* const kLocations[] = {
    "plTopLeft",     "plTopCenter",  "plTopRight",     "plCenterLeft",  "plCenterCenter",
    "plCenterRight", "plBottomLeft", "plBottomCenter", "plBottomRight", "plCustom"};

}  // namespace

// The cast relies on kGradients matching TGDIPGradient: "gtHatch" stands at index 6, and gtHatch
// has the value 6.
TGDIPGradient GradientFromValue(const TValue& value) {
    return static_cast<TGDIPGradient>(IdentIndex(value, kGradients, L"gradient type"));
}

TFillRoundingType RoundingTypeFromValue(const TValue& value) {
    return static_cast<TFillRoundingType>(IdentIndex(value, kRoundings, L"rounding type"));
}

TCaptionLocation LocationFromValue(const TValue& value) {
    return static_cast<TCaptionLocation>(IdentIndex(value, kLocations, L"caption location"));
}

std::string HatchStyleFromValue(const TValue& value) {
    const std::string& ident = value.AsIdent();
    const std::string prefix = "HatchStyle";
    // Something must follow the ten letters of the prefix: "HatchStyle" alone raises EReadError,
    // "HatchStyleCross" passes. What follows is not compared with a list, so the ident is returned
    // just as it was stored.
    if (ident.size() <= prefix.size() || ident.compare(0, prefix.size(), prefix) != 0)
        throw EReadError(L"Invalid hatch style " + Wide(ident));
    return ident;
}

}  // namespace smooth
