#include "smooth/smoothcontrol.h"

namespace smooth {

void InvalidateControl(TWinControl& control) {
    if (control.HandleAllocated()) control.Invalidate();
}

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
