// Cost of the once-a-second tick, in this process, on the real main window:
//  (a) with the fake browser in front (Firefox's window class, a watched-site
//      reply): the tick, the tick with the repaint it causes, the DDE exchange
//      alone as the tick makes it (TDdeClientConv), and a bare DDEML client
//      doing the same;
//  (b) with a window of another class in front: the tick against the bare
//      GetForegroundWindow + GetClassNameA it starts with;
//  (c) a soak of many ticks with the browser in front: memory and objects.
//
//   tick_bench [--rounds N] [--soak N]     (defaults 1000 and 20000; --soak 0 skips it)
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bare_dde.h"
#include "bench_util.h"
#include "fake_browser.h"
#include "form_access.h"
#include "rtl/sysstr.h"
#include "rtl/sysutils.h"
#include "unit_zembrot.h"

using namespace zbbench;

namespace {

const char* const kService = "Firefox";
const char* const kTopic = "WWW_GetWindowInfo";
const char* const kItem = "0xffffffff";
const char* const kWatchedReply = "\"http://www.youtube.com/watch?v=1\",\"Video\",\"\"";
constexpr int kWarmUp = 20;

// Whole seconds counted so far.
long Counted(const TForm1& f) { return long(TForm1Access::Min(f) * 86400.0 + 0.5); }

using Step = std::function<void()>;

// Times each step rounds times, the steps taking turns round by round so that a
// change in the machine's load meets them alike; a few untimed rounds first.
// between() runs untimed after every step. The microseconds of each step.
std::vector<std::vector<double>> Interleave(int rounds, const std::vector<Step>& steps,
                                            const Step& between) {
    for (int i = 0; i < kWarmUp; ++i)
        for (const Step& step : steps) {
            step();
            between();
        }
    std::vector<std::vector<double>> us(steps.size());
    for (auto& v : us) v.reserve(rounds);
    Stopwatch clock;
    for (int i = 0; i < rounds; ++i)
        for (std::size_t k = 0; k < steps.size(); ++k) {
            clock.Restart();
            steps[k]();
            us[k].push_back(clock.Us());
            between();
        }
    return us;
}

void Line(const char* what, const Summary& s, const char* unit, const std::string& note = {}) {
    std::printf("%-36s %9.1f us/%s  median %9.1f  (min %.1f, max %.1f)%s%s\n", what, s.mean, unit,
                s.median, s.min, s.max, note.empty() ? "" : "  ", note.c_str());
}

void Ratio(const char* what, const Summary& a, const Summary& b) {
    std::printf("%-36s %9.2f (means)  %.2f (medians)\n", what, a.mean / b.mean,
                a.median / b.median);
}

void PrintFootprint(const char* when, const Footprint& f) {
    std::printf("  %-12s private %9lu bytes  heap in use %9lu  GDI objects %lu  USER objects %lu\n",
                when, static_cast<unsigned long>(f.privateBytes),
                static_cast<unsigned long>(f.heapInUse), f.gdiObjects, f.userObjects);
}

long Growth(SIZE_T from, SIZE_T to) { return long(to) - long(from); }

// Growth of private bytes and of the heap over rounds, in total and per round.
std::string GrowthText(const Footprint& from, const Footprint& to, int rounds) {
    const long p = Growth(from.privateBytes, to.privateBytes);
    const long h = Growth(from.heapInUse, to.heapInUse);
    char text[160];
    std::snprintf(text, sizeof text,
                  "private bytes %+ld (%+.1f per round), heap in use %+ld (%+.1f)", p,
                  double(p) / rounds, h, double(h) / rounds);
    return text;
}

std::string Of(int n, int total, const char* what) {
    return "(" + std::to_string(n) + " of " + std::to_string(total) + " " + what + ")";
}

bool InFront(HWND w) { return GetForegroundWindow() == w; }

int Run(int rounds, int soak) {
    Application->Initialize();
    zbtest::FakeBrowserOptions browserOptions;
    browserOptions.reply = kWatchedReply;
    browserOptions.foreground = true;
    zbtest::FakeBrowser browser(browserOptions);
    if (!browser.Started()) {
        std::fprintf(stderr, "tick_bench: %ls\n", browser.Error().c_str());
        return 1;
    }

    const std::unique_ptr<TForm1> owned(new TForm1(Application));
    TForm1* form = owned.get();
    form->InitFromResource(L"TFORM1", TForm1::Published());
    form->Timer1->SetEnabled(false);
    form->Show();
    Application->ProcessMessages();
    browser.BringToFront();
    Application->ProcessMessages();
    if (!InFront(browser.Window())) {
        std::fprintf(stderr, "tick_bench: the fake browser did not come to the front\n");
        return 1;
    }
    const Step tick = [form] { form->Timer1Timer(form->Timer1); };
    const Step pump = [] { Application->ProcessMessages(); };
    const DWORD replySize = DWORD(std::strlen(kWatchedReply));

    std::printf("tick_bench: %d rounds each, soak of %d ticks\n", rounds, soak);
    std::printf("(a) fake browser in front (MozillaWindowClass), watched-site reply of %lu bytes\n",
                replySize);

    TDdeClientConv conv(nullptr);
    TBareClient bare(kService, kTopic, kItem);
    if (!bare.Ready()) {
        std::fprintf(stderr, "tick_bench: no DDEML instance for the bare client\n");
        return 1;
    }
    int answered = 0, whole = 0;
    const Step exchange = [&] {
        char* reply = nullptr;
        if (conv.SetLink(L"Firefox", L"WWW_GetWindowInfo")) reply = conv.RequestData(L"0xffffffff");
        conv.CloseLink();
        answered += reply ? 1 : 0;
        StrDispose(reply);
    };
    const Step bareRound = [&] { whole += bare.Round() == replySize ? 1 : 0; };

    // The tick, then at once the repaint it asked for (the clock's new figures).
    const Step tickRepaint = [form] {
        form->Timer1Timer(form->Timer1);
        RedrawWindow(form->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    };

    long before = Counted(*form);
    auto us = Interleave(rounds, {tick, tickRepaint, exchange, bareRound}, pump);
    const int counted = int(Counted(*form) - before) - 2 * kWarmUp;
    const Summary tickDde = Summarize(us[0]), tickPainted = Summarize(us[1]),
                  classDde = Summarize(us[2]), bareDde = Summarize(us[3]);
    Line("tick (browser, DDE)", tickDde, "round", Of(counted, 2 * rounds, "counted"));
    Line("tick with its repaint", tickPainted, "round");
    std::printf("%-36s %9.1f us/round (the means' difference)\n", "its repaint",
                tickPainted.mean - tickDde.mean);
    Line("exchange (TDdeClientConv)", classDde, "round",
         Of(answered - kWarmUp, rounds, "answered"));
    Line("exchange (bare DDEML)", bareDde, "round", Of(whole - kWarmUp, rounds, "answered"));
    Ratio("tick / bare DDEML", tickDde, bareDde);
    Ratio("tick with its repaint / bare DDEML", tickPainted, bareDde);
    Ratio("TDdeClientConv / bare DDEML", classDde, bareDde);

    std::printf("(b) a plain window of another class in front (Notepad)\n");
    {
        zbtest::FakeBrowserOptions plainOptions;
        plainOptions.windowClass = L"Notepad";
        plainOptions.title = L"Plain window";
        plainOptions.service = L"ZbBenchPlain";
        plainOptions.mode = zbtest::FakeMode::ListenOnly;
        plainOptions.foreground = true;
        zbtest::FakeBrowser plain(plainOptions);
        if (!plain.Started() || !InFront(plain.Window())) {
            std::fprintf(stderr, "tick_bench: the plain window did not come up in front\n");
            return 1;
        }
        char name[1024];
        int sum = 0;
        const Step probe = [&] { sum += GetClassNameA(GetForegroundWindow(), name, sizeof name); };
        before = Counted(*form);
        const long connects = browser.Connects();
        us = Interleave(rounds, {tick, probe}, pump);
        const Summary tickPlain = Summarize(us[0]), bareProbe = Summarize(us[1]);
        Line("tick (no browser)", tickPlain, "call",
             "(" + std::to_string(Counted(*form) - before) + " counted, " +
                 std::to_string(browser.Connects() - connects) + " DDE connects)");
        Line("GetForegroundWindow + GetClassNameA", bareProbe, "call");
        Ratio("tick / bare", tickPlain, bareProbe);
    }

    if (soak > 0) {
        browser.BringToFront();
        Application->ProcessMessages();
        if (!InFront(browser.Window())) {
            std::fprintf(stderr, "tick_bench: the fake browser did not come back to the front\n");
            return 1;
        }
        std::printf("(c) soak: %d ticks with the fake browser in front\n", soak);
        // What the parts of a tick keep, each alone, to set the soak against: Wine's
        // own DDEML exchange, ours, and the display update with its repaint. Each
        // is followed by the message pump, as in the program: DDEML finishes a
        // conversation in posted messages, and keeps some memory only then.
        const int part = soak / 10 > 0 ? soak / 10 : 1;
        TTime shown = TForm1Access::Min(*form);
        const Step display = [&] {
            shown = IncMilliSecond(shown, 1000);
            form->AdvSmoothLedLabel1->Caption.SetTimeValue(shown);
            form->TrayIcon1->SetHint(L"Zembrot: " + TimeToStr(shown));
        };
        const struct {
            const char* name;
            const Step* step;
        } parts[] = {{"bare DDEML exchange", &bareRound},
                     {"TDdeClientConv exchange", &exchange},
                     {"display (LED, hint, repaint)", &display}};
        for (const auto& p : parts) {
            const Footprint f0 = Measure();
            for (int i = 0; i < part; ++i) {
                (*p.step)();
                pump();
            }
            const Footprint f1 = Measure();
            std::printf("  %-28s alone, %d rounds: %s\n", p.name, part,
                        GrowthText(f0, f1, part).c_str());
        }
        before = Counted(*form);
        const Footprint start = Measure();
        PrintFootprint("start", start);
        Stopwatch clock;
        for (int i = 1; i <= soak; ++i) {
            tick();
            pump();
            if (i % 5000 == 0 && i != soak) {
                const std::string when = "after " + std::to_string(i);
                PrintFootprint(when.c_str(), Measure());
            }
        }
        const double seconds = clock.Us() / 1e6;
        const Footprint end = Measure();
        PrintFootprint("end", end);
        std::printf("  %ld of %d ticks counted in %.1f s (%.0f us per tick with its repaint), "
                    "LED shows %ls\n  soak: %s\n",
                    Counted(*form) - before, soak, seconds, seconds * 1e6 / soak,
                    form->AdvSmoothLedLabel1->Text().c_str(), GrowthText(start, end, soak).c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = IntOption(argc, argv, "--rounds", 1000, 1);
    const int soak = IntOption(argc, argv, "--soak", 20000, 0);
    try {
        return Run(rounds, soak);
    } catch (const Exception& e) {
        std::fprintf(stderr, "tick_bench: %ls\n", e.Message().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tick_bench: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "tick_bench: failed\n");
    }
    return 1;
}
