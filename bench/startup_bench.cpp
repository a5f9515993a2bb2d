// Start-up time of zembrot.exe against bare window programs of the same window
// size (all beside this program), started in turns: from CreateProcess to the
// window being up, and to its first paint read off the screen; then the time each
// takes to end after WM_CLOSE.
//
//   startup_bench [--runs K] [--compare EXE]
//     K: starts of each (default 15), after one start of each that is not counted;
//     EXE: another build of zembrot.exe, timed in the same turns (before and after a change).
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_util.h"
#include "process.h"
#include "smooth/draw_led.h"
#include "ui.h"

using namespace zbbench;

namespace {

constexpr DWORD kTimeoutMs = 20000;

// Tells when a started program's window is up and when it has painted.
class Watch {
public:
    virtual ~Watch() = default;
    // The program's top-level window once it is up, else null.
    virtual HWND Up(DWORD pid) = 0;
    // Once Up has answered: has the first paint reached the screen?
    virtual bool Painted() = 0;
};

// Zembrot: the LED clock visible and reading "00:00:00"; painted when its first
// figure's top segment (lit in "00:00:00") differs from a spot left of the figure
// (only what lies behind the clock, which is transparent).
class ZembrotWatch : public Watch {
public:
    HWND Up(DWORD pid) override {
        const HWND w = zbtest::FindTopLevel(pid, L"Zembrot");
        HWND led = nullptr;
        if (w)
            for (const zbtest::ChildInfo& c : zbtest::Children(w))
                if (c.className == L"TAdvSmoothLedLabel") led = c.hwnd;
        if (!led || !IsWindowVisible(led) || zbtest::WindowText(led) != kStartText) return nullptr;
        RECT r{};
        GetClientRect(led, &r);
        const Gdiplus::RectF box(0, 0, float(r.right), float(r.bottom));
        const smooth::TLedLayout layout = smooth::LayoutLed(box, kStartText, false);
        if (layout.Figures.empty()) return nullptr;
        const Gdiplus::PointF c = layout.Figures[0].Centers[smooth::segTop];
        FLit = {LONG(std::floor(c.X)), LONG(std::floor(c.Y))};
        FBeside = {2, FLit.y};
        ClientToScreen(led, &FLit);
        ClientToScreen(led, &FBeside);
        return w;
    }
    bool Painted() override {
        return !zbtest::ColorNear(zbtest::ScreenPixel(FLit.x, FLit.y),
                                  zbtest::ScreenPixel(FBeside.x, FBeside.y), 48);
    }

private:
    static constexpr const wchar_t* kStartText = L"00:00:00";
    POINT FLit{}, FBeside{};
};

// The bare window: visible; painted when the middle of its client area shows its
// fill on the screen, read there as Zembrot's clock is.
class BareWatch : public Watch {
public:
    HWND Up(DWORD pid) override {
        const HWND w = zbtest::FindTopLevel(pid, L"Bare window");
        if (!w) return nullptr;
        RECT r{};
        GetClientRect(w, &r);
        FMiddle = {r.right / 2, r.bottom / 2};
        ClientToScreen(w, &FMiddle);
        return w;
    }
    bool Painted() override {
        return zbtest::ColorNear(zbtest::ScreenPixel(FMiddle.x, FMiddle.y), RGB(0x20, 0x80, 0xC0),
                                 8);
    }

private:
    POINT FMiddle{};
};

struct RunTimes {
    double windowMs = -1;
    double paintMs = -1;
    double closeMs = -1;  // WM_CLOSE until the process has ended
};

RunTimes StartOnce(const std::wstring& exe, Watch& watch) {
    RunTimes t;
    Stopwatch clock;
    zbtest::ChildProcess app(exe, {});
    if (!app.Started()) {
        std::fprintf(stderr, "startup_bench: %ls did not start (error %lu)\n", exe.c_str(),
                     app.Error());
        return t;
    }
    HWND window = nullptr;
    while (clock.Us() < kTimeoutMs * 1000.0 && app.Running()) {
        if (!window && (window = watch.Up(app.Id())) != nullptr) t.windowMs = clock.Us() / 1000.0;
        if (window && watch.Painted()) {
            t.paintMs = clock.Us() / 1000.0;
            break;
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

struct Program {
    std::wstring exe;  // a full path, or a file beside this program
    std::string name;
    Watch* watch;
    std::vector<double> window, paint, close;
};

// The runs that got there.
std::vector<double> Reached(const std::vector<double>& ms) {
    std::vector<double> got;
    for (double v : ms)
        if (v >= 0) got.push_back(v);
    return got;
}

void PrintLine(const char* what, const std::vector<double>& ms) {
    const std::vector<double> got = Reached(ms);
    if (got.empty()) {
        std::printf("  %-30s never\n", what);
        return;
    }
    const Summary s = Summarize(got);
    std::printf("  %-30s min %7.1f ms  median %7.1f  max %7.1f  (%u of %u runs)\n", what, s.min,
                s.median, s.max, unsigned(got.size()), unsigned(ms.size()));
}

// The median of the rounds' own ratios (the two ran one after the other, under
// the same load), then medians against medians and the fastest against the fastest.
void PrintRatio(const char* what, const std::vector<double>& ms,
                const std::vector<double>& bareMs) {
    std::vector<double> rounds;
    for (std::size_t i = 0; i < ms.size() && i < bareMs.size(); ++i)
        if (ms[i] > 0 && bareMs[i] > 0) rounds.push_back(ms[i] / bareMs[i]);
    const std::vector<double> a = Reached(ms), b = Reached(bareMs);
    if (rounds.empty() || a.empty() || b.empty()) {
        std::printf("  %-30s -\n", what);
        return;
    }
    const Summary sa = Summarize(a), sb = Summarize(b);
    std::printf("  %-30s %.2f  (medians %.2f, fastest runs %.2f)\n", what, Summarize(rounds).median,
                sa.median / sb.median, sa.min / sb.min);
}

// The file's size in bytes, or -1 when it is not there.
long long FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &info)) return -1;
    return (static_cast<long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

// The text after "--name" on the command line, or empty.
std::string TextOption(int argc, char** argv, const char* name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = IntOption(argc, argv, "--runs", 15, 1);
    const std::string compare = TextOption(argc, argv, "--compare");
    ZembrotWatch zembrotWatch;
    BareWatch bareWatch;
    std::vector<Program> programs = {
        {zbtest::Beside(L"zembrot.exe"), "zembrot.exe", &zembrotWatch},
        {zbtest::Beside(L"bare_window.exe"), "bare window", &bareWatch},
        {zbtest::Beside(L"bare_gdiplus_window.exe"), "bare window, GDI+", &bareWatch}};
    if (!compare.empty())
        programs.push_back({std::wstring(compare.begin(), compare.end()), compare, &zembrotWatch});
    for (const Program& p : programs) {
        const long long size = FileSize(p.exe);
        if (size < 0) {
            std::fprintf(stderr, "startup_bench: %ls is not there\n", p.exe.c_str());
            return 1;
        }
        std::printf("%s: %lld bytes\n", p.name.c_str(), size);
    }
    std::printf("startup_bench: %d starts of each, in turns\n", runs);

    for (Program& p : programs) StartOnce(p.exe, *p.watch);  // warm caches
    for (int i = 0; i < runs; ++i) {
        // A different one first each round, so that none always follows the same.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& p = programs[(k + std::size_t(i)) % programs.size()];
            const RunTimes t = StartOnce(p.exe, *p.watch);
            p.window.push_back(t.windowMs);
            p.paint.push_back(t.paintMs);
            p.close.push_back(t.closeMs);
        }
    }
    for (const Program& p : programs) {
        std::printf("%s\n", p.name.c_str());
        PrintLine("CreateProcess to window up", p.window);
        PrintLine("CreateProcess to first paint", p.paint);
        PrintLine("WM_CLOSE to process end", p.close);
    }
    // Each build of the program against each bare one.
    for (std::size_t a = 0; a < programs.size(); ++a) {
        if (programs[a].watch != &zembrotWatch) continue;
        for (const Program& bare : programs) {
            if (bare.watch != &bareWatch) continue;
            std::printf("%s / %s\n", programs[a].name.c_str(), bare.name.c_str());
            PrintRatio("window up", programs[a].window, bare.window);
            PrintRatio("first paint", programs[a].paint, bare.paint);
        }
    }
    const Program& app = programs[0];
    for (double v : app.paint)
        if (v < 0) return 2;
    return 0;
}
