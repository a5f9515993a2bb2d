// Stored enumeration values of the smooth controls.
#include "smooth/idents.h"

#include <iterator>

namespace smooth {
namespace {

std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

template <class E, std::size_t N>
E Lookup(const TValue& value, const char* const (&names)[N], const char* what) {
    const std::string& ident = value.AsIdent();
    for (std::size_t i = 0; i < N; ++i)
        if (ident == names[i]) return static_cast<E>(i);
    throw EReadError(L"Invalid " + Wide(what) + L" " + Wide(ident));
}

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
    return Lookup<TGDIPGradient>(value, kGradients, "gradient type");
}

TFillRoundingType RoundingTypeFromValue(const TValue& value) {
    return Lookup<TFillRoundingType>(value, kRoundings, "rounding type");
}

TCaptionLocation LocationFromValue(const TValue& value) {
    return Lookup<TCaptionLocation>(value, kLocations, "caption location");
}

std::string HatchStyleFromValue(const TValue& value) {
    const std::string& ident = value.AsIdent();
    const std::string prefix = "HatchStyle";
    if (ident.size() <= prefix.size() || ident.compare(0, prefix.size(), prefix) != 0)
        throw EReadError(L"Invalid hatch style " + Wide(ident));
    return ident;
}

int IntFromValue(const TValue& value, int low, int high) {
    const std::int64_t i = value.AsInt();
    if (i < low || i > high) throw EReadError(L"Invalid property value " + std::to_wstring(i));
    return static_cast<int>(i);
}

int ByteFromValue(const TValue& value) { return IntFromValue(value, 0, 255); }

}  // namespace smooth
