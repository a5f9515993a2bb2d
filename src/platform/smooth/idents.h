#pragma once
// Smooth controls: reading the pack's stored settings (enumeration idents).
#include <string>

#include "smooth/styles.h"
#include "vcl/classes.h"

namespace smooth {

// Each raises EReadError for a value of the wrong kind or an unknown ident.
TGDIPGradient GradientFromValue(const TValue& value);
TFillRoundingType RoundingTypeFromValue(const TValue& value);
TCaptionLocation LocationFromValue(const TValue& value);
// HatchStyleHorizontal ... HatchStyleSolidDiamond: the ident, checked by its prefix.
std::string HatchStyleFromValue(const TValue& value);

}  // namespace smooth
