// Cursor names as the form stream stores them, and the system cursors they show.
#include "vcl/cursors.h"

namespace vclcursor {

namespace {
struct Entry {
    const char* name;
    TCursor value;
    LPCWSTR system;  // null: nothing of its own
};

const Entry kCursors[] = {
    {"crDefault", crDefault, nullptr},
    {"crNone", -1, nullptr},
    {"crArrow", crArrow, IDC_ARROW},
    {"crCross", -3, IDC_CROSS},
    {"crIBeam", -4, IDC_IBEAM},
    {"crSizeNESW", -6, IDC_SIZENESW},
    {"crSizeNS", -7, IDC_SIZENS},
    {"crSizeNWSE", -8, IDC_SIZENWSE},
    {"crSizeWE", -9, IDC_SIZEWE},
    {"crUpArrow", -10, IDC_UPARROW},
    {"crHourGlass", -11, IDC_WAIT},
    {"crNo", -18, IDC_NO},
    {"crAppStart", -19, IDC_APPSTARTING},
    {"crHelp", -20, IDC_HELP},
    {"crHandPoint", crHandPoint, IDC_HAND},
    {"crSizeAll", -22, IDC_SIZEALL},
};
}  // namespace

bool FromIdent(const std::string& name, TCursor& cursor) {
    for (const Entry& e : kCursors)
        if (name == e.name) {
            cursor = e.value;
            return true;
        }
    return false;
}

LPCWSTR SystemCursor(TCursor cursor) {
    for (const Entry& e : kCursors)
        if (cursor == e.value) return e.system;
    return IDC_ARROW;  // a cursor number we do not know
}

}  // namespace vclcursor
