// Start-up time of zembrot.exe (beside this program): from CreateProcess to its
// window being up, and to the first paint of its LED clock read off the screen;
// then the time it takes to end after WM_CLOSE.
//
//   startup_bench [--runs K]     (default 5)
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_util.h"
#include "process.h"
#include "smooth/draw_led.h"
#include "ui.h"

using namespace zbbench;

namespace {

constexpr DWORD kTimeoutMs = 20000;
const wchar_t* const kLedClass = L"TAdvSmoothLedLabel";
const wchar_t* const kStartText = L"00:00:00";

HWND FindLed(HWND window) {
    for (const zbtest::ChildInfo& c : zbtest::Children(window))
        if (c.className == kLedClass) return c.hwnd;
    return nullptr;
}

// Two screen points at the height of the first figure's top segment: its centre
// (lit in "00:00:00") and a spot left of the figure (only what lies behind the
// clock, which is transparent). Until the clock has painted both look alike.
struct Probe {
    POINT lit{}, beside{};
};

Probe ProbeOf(HWND led) {
    RECT r{};
    GetClientRect(led, &r);
    const Gdiplus::RectF box(0, 0, float(r.right), float(r.bottom));
    const smooth::TLedLayout layout = smooth::LayoutLed(box, kStartText, false);
    Probe p;
    if (layout.Figures.empty()) return p;
    const Gdiplus::PointF c = layout.Figures[0].Centers[smooth::segTop];
    p.lit = {LONG(std::floor(c.X)), LONG(std::floor(c.Y))};
    p.beside = {2, p.lit.y};
    ClientToScreen(led, &p.lit);
    ClientToScreen(led, &p.beside);
    return p;
}

struct RunTimes {
    double windowMs = -1;  // visible, captioned "Zembrot", LED reading "00:00:00"
    double paintMs = -1;   // the LED's lit segment on the screen
    double closeMs = -1;   // WM_CLOSE until the process has ended
};

RunTimes StartOnce(const std::wstring& exe) {
    RunTimes t;
    Stopwatch clock;
    zbtest::ChildProcess app(exe, {});
    if (!app.Started()) {
        std::fprintf(stderr, "startup_bench: zembrot.exe did not start (error %lu)\n",
                     app.Error());
        return t;
    }
    HWND window = nullptr;
    Probe probe;
    while (clock.Us() < kTimeoutMs * 1000.0 && app.Running()) {
        if (t.windowMs < 0) {
            const HWND w = zbtest::FindTopLevel(app.Id(), L"Zembrot");
            const HWND led = w ? FindLed(w) : nullptr;
            if (led && IsWindowVisible(led) && zbtest::WindowText(led) == kStartText) {
                t.windowMs = clock.Us() / 1000.0;
                window = w;
                probe = ProbeOf(led);
            }
        }
        if (t.windowMs >= 0) {
            const COLORREF lit = zbtest::ScreenPixel(probe.lit.x, probe.lit.y);
            const COLORREF beside = zbtest::ScreenPixel(probe.beside.x, probe.beside.y);
            if (!zbtest::ColorNear(lit, beside, 48)) {
                t.paintMs = clock.Us() / 1000.0;
                break;
            }
        }
        Sleep(1);
    }
    if (window) {
        clock.Restart();
        PostMessageW(window, WM_CLOSE, 0, 0);
        if (app.Wait(kTimeoutMs)) t.closeMs = clock.Us() / 1000.0;
    }
    app.Kill();  // only if it is still there
    return t;
}

void Print(const char* what, std::vector<double> ms) {
    std::vector<double> got;
    for (double v : ms)
        if (v >= 0) got.push_back(v);
    if (got.empty()) {
        std::printf("%-34s never\n", what);
        return;
    }
    const Summary s = Summarize(got);
    std::printf("%-34s min %7.1f ms  median %7.1f  max %7.1f  (%u of %u runs)\n", what, s.min,
                s.median, s.max, unsigned(got.size()), unsigned(ms.size()));
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = IntOption(argc, argv, "--runs", 5, 1);
    const std::wstring exe = zbtest::Beside(L"zembrot.exe");
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!GetFileAttributesExW(exe.c_str(), GetFileExInfoStandard, &info)) {
        std::fprintf(stderr, "startup_bench: no zembrot.exe beside this program\n");
        return 1;
    }
    const unsigned long long size =
        (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    std::printf("startup_bench: %d runs; zembrot.exe is %llu bytes\n", runs, size);

    std::vector<double> window, paint, close;
    for (int i = 1; i <= runs; ++i) {
        const RunTimes t = StartOnce(exe);
        std::printf("  run %d: window up %.1f ms, first paint %.1f ms, ended %.1f ms after "
                    "WM_CLOSE\n", i, t.windowMs, t.paintMs, t.closeMs);
        window.push_back(t.windowMs);
        paint.push_back(t.paintMs);
        close.push_back(t.closeMs);
    }
    Print("CreateProcess to window up", window);
    Print("CreateProcess to first paint", paint);
    Print("WM_CLOSE to process end", close);
    for (double v : paint)
        if (v < 0) return 2;
    return 0;
}
