/*
 * Tries the settings common to the smooth controls and returns false for other names, so that the
 * caller can go on looking.
 */
#include "smooth/smoothcontrol.h"

namespace smooth {

bool ReadCommonProperty(TWinControl& control, std::wstring& version, const std::string& name,
                        const TValue& value) {
    if (name == "Transparent") {
        control.SetTransparent(value.AsBool());
        return true;
    }
    if (name == "Version") {
        version = value.AsString();
        return true;
    }
    return false;
}

}  // namespace smooth
