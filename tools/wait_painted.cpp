// wait_painted [SECONDS]: waits until zembrot.exe's main window is up and its LED
// clock is painted on the screen (default limit 60 s). Exit code 0 once it is;
// otherwise 1, with a line saying what was on the screen when the limit passed.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "led.h"
#include "ui.h"

namespace {

std::string Html(COLORREF c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

// What the screen shows now; empty once the clock has painted.
std::string Seen() {
    const HWND window = zbtest::FindTopLevel(0, L"Zembrot");
    if (!window) return "no visible window captioned Zembrot";
    const HWND led = zbtest::FindLed(window);
    if (!led || !IsWindowVisible(led)) return "the Zembrot window, but no visible LED clock in it";
    const std::wstring text = zbtest::WindowText(led);
    const std::string clock = "the Zembrot window, its LED clock reading \"" +
                              std::string(text.begin(), text.end()) + "\"";
    zbtest::LedProbe probe;
    try {
        probe = zbtest::ProbeLed(led);
    } catch (const std::out_of_range&) {
        return clock + " (no figures)";
    }
    if (probe.Painted()) return {};
    return clock + " but not painted: " + Html(probe.segment) + " on its first segment, " +
           Html(probe.beside) + " beside it";
}

}  // namespace

int main(int argc, char** argv) {
    const long seconds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 60;
    const DWORD start = GetTickCount();
    std::string seen;
    while (!(seen = Seen()).empty()) {
        if (GetTickCount() - start >= static_cast<DWORD>(seconds) * 1000) {
            std::printf("wait_painted: after %ld s the screen shows %s\n", seconds, seen.c_str());
            return 1;
        }
        Sleep(100);
    }
    return 0;
}
