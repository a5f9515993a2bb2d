#pragma once
// Smooth controls: what the three controls share.
#include <string>

#include "vcl/controls.h"

namespace smooth {

// The settings every smooth control accepts beside its own: Transparent, Version.
bool ReadCommonProperty(TWinControl& control, std::wstring& version, const std::string& name,
                        const TValue& value);

}  // namespace smooth
