#pragma once
// Internal to the class library: the stored names of the cursors and the
// system cursors behind them.
#include <windows.h>

#include <string>

#include "vcl/controls.h"

namespace vclcursor {

// "crHandPoint" -> -21; false for a name that is not a cursor.
bool FromIdent(const std::string& name, TCursor& cursor);
// The system cursor to show, or null for crDefault (the window class's cursor).
LPCWSTR SystemCursor(TCursor cursor);

}  // namespace vclcursor
