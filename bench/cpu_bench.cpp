// CPU time per minute of zembrot.exe against a bare once-a-second exchange
// program (bare_exchange.exe), the two running side by side for the same minute
// with the fake browser in front (Firefox's window class, a watched-site reply)
// and zembrot's window visible behind it.
//
//   cpu_bench [--seconds N] [--compare PATH]
//     N: the measured span (default 60), after 5 s of settling in;
//     PATH: another build of zembrot.exe, run and measured beside the two.
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench_util.h"
#include "fake_browser.h"
#include "process.h"
#include "ui.h"

using namespace zbbench;

namespace {

constexpr int kSettleSeconds = 5;
const char* const kWatchedReply = "\"http://www.youtube.com/watch?v=1\",\"Video\",\"\"";

// User plus kernel time of each thread of a process, in 100 ns units. Wine's
// GetProcessTimes reports no user time for another process; its GetThreadTimes
// reads each thread's figures from the host.
std::map<DWORD, ULONGLONG> ThreadTimes(DWORD pid) {
    std::map<DWORD, ULONGLONG> times;
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snap == INVALID_HANDLE_VALUE) return times;
    THREADENTRY32 te;
    std::memset(&te, 0, sizeof te);
    te.dwSize = sizeof te;
    for (BOOL ok = Thread32First(snap, &te); ok; ok = Thread32Next(snap, &te)) {
        if (te.th32OwnerProcessID != pid) continue;
        HANDLE t = OpenThread(THREAD_QUERY_INFORMATION, FALSE, te.th32ThreadID);
        if (!t) continue;
        FILETIME created, ended, kernel, user;
        if (GetThreadTimes(t, &created, &ended, &kernel, &user))
            times[te.th32ThreadID] =
                ((ULONGLONG(kernel.dwHighDateTime) << 32) | kernel.dwLowDateTime) +
                ((ULONGLONG(user.dwHighDateTime) << 32) | user.dwLowDateTime);
        CloseHandle(t);
    }
    CloseHandle(snap);
    return times;
}

// Milliseconds of CPU spent between two snapshots (a thread new since the first
// counts from nothing; one that ended in between is lost, none does here).
double CpuMs(const std::map<DWORD, ULONGLONG>& from, const std::map<DWORD, ULONGLONG>& to) {
    ULONGLONG sum = 0;
    for (const auto& [tid, t] : to) {
        const auto it = from.find(tid);
        const ULONGLONG before = it == from.end() ? 0 : it->second;
        if (t > before) sum += t - before;
    }
    return double(sum) / 1e4;
}

// The LED clock's text read as seconds ("hh:nn:ss"), or -1.
long LedSeconds(HWND window) {
    for (const zbtest::ChildInfo& c : zbtest::Children(window)) {
        if (c.className != L"TAdvSmoothLedLabel") continue;
        unsigned h = 0, m = 0, s = 0;
        if (std::swscanf(c.text.c_str(), L"%u%*c%u%*c%u", &h, &m, &s) == 3)
            return long(h * 3600 + m * 60 + s);
    }
    return -1;
}

struct Program {
    std::string name;
    zbtest::ChildProcess process;
    HWND window = nullptr;  // zembrot's main window; none for the bare program
    std::map<DWORD, ULONGLONG> start;
    long ledStart = -1;
    double cpuMs = 0;
    std::string note;
};

bool StartZembrot(Program& p, const std::wstring& exe) {
    p.process = zbtest::ChildProcess(exe, {});
    if (!p.process.Started()) return false;
    zbtest::WaitUntil(
        [&] { return (p.window = zbtest::FindTopLevel(p.process.Id(), L"Zembrot")) != nullptr; },
        20000);
    return p.window != nullptr;
}

int Run(int seconds, const std::wstring& compare) {
    zbtest::FakeBrowserOptions options;
    options.reply = kWatchedReply;
    zbtest::FakeBrowser browser(options);
    if (!browser.Started()) {
        std::fprintf(stderr, "cpu_bench: %ls\n", browser.Error().c_str());
        return 1;
    }
    std::vector<Program> programs(compare.empty() ? 2 : 3);
    programs[0].name = "zembrot.exe";
    if (!StartZembrot(programs[0], zbtest::Beside(L"zembrot.exe"))) {
        std::fprintf(stderr, "cpu_bench: zembrot.exe did not come up\n");
        return 1;
    }
    if (!compare.empty()) {
        programs[2].name = "compared zembrot.exe";
        if (!StartZembrot(programs[2], compare)) {
            std::fprintf(stderr, "cpu_bench: %ls did not come up\n", compare.c_str());
            return 1;
        }
    }
    programs[1].name = "bare_exchange.exe";
    const int ticks = kSettleSeconds + seconds + 3;
    programs[1].process = zbtest::ChildProcess(zbtest::Beside(L"bare_exchange.exe"),
                                               {L"--ticks", std::to_wstring(ticks)});
    if (!programs[1].process.Started()) {
        std::fprintf(stderr, "cpu_bench: bare_exchange.exe did not start\n");
        return 1;
    }
    // A window that comes up late (a cold start) may still take the front: the
    // browser is brought back until the settling in is over.
    const auto inFrontNow = [&] { return GetForegroundWindow() == browser.Window(); };
    for (DWORD settled = GetTickCount(); GetTickCount() - settled < kSettleSeconds * 1000;) {
        if (!inFrontNow()) browser.BringToFront();
        Sleep(100);
    }
    if (!inFrontNow()) {
        std::fprintf(stderr, "cpu_bench: the fake browser did not come to the front\n");
        return 1;
    }
    std::printf("cpu_bench: %d s side by side after %d s of settling in; the fake browser in "
                "front, zembrot's window visible\n",
                seconds, kSettleSeconds);

    for (Program& p : programs) {
        p.start = ThreadTimes(p.process.Id());
        if (p.window) p.ledStart = LedSeconds(p.window);
    }
    const long requestsStart = browser.Requests();
    Stopwatch clock;
    bool inFront = true;
    for (int i = 0; i < seconds; ++i) {
        Sleep(1000);
        inFront = inFront && inFrontNow();
    }
    const double wall = clock.Us() / 1e6;
    for (Program& p : programs) {
        p.cpuMs = CpuMs(p.start, ThreadTimes(p.process.Id())) * 60.0 / wall;
        if (p.window)
            p.note = "counted " + std::to_string(LedSeconds(p.window) - p.ledStart) + " s, " +
                     (IsWindowVisible(p.window) && !IsIconic(p.window) ? "window visible"
                                                                       : "window NOT visible");
    }
    const long requests = browser.Requests() - requestsStart;
    // The bare program ends by itself a few ticks later; its exit code counts its replies.
    Program& bare = programs[1];
    if (bare.process.Wait(15000))
        bare.note = std::to_string(long(bare.process.ExitCode())) + " of " + std::to_string(ticks) +
                    " exchanges answered in all";
    for (Program& p : programs)
        if (p.window) {
            PostMessageW(p.window, WM_CLOSE, 0, 0);
            if (!p.process.Wait(10000)) p.process.Kill();
        }

    std::printf("measured over %.1f s, %ld DDE requests served, browser in front throughout: %s\n",
                wall, requests, inFront ? "yes" : "NO");
    for (const Program& p : programs)
        std::printf("%-22s CPU %8.1f ms per minute  (%s)\n", p.name.c_str(), p.cpuMs,
                    p.note.c_str());
    std::printf("%-22s %8.2f\n", "zembrot / bare", programs[0].cpuMs / bare.cpuMs);
    if (programs.size() > 2)
        std::printf("%-22s %8.2f\n", "compared / bare", programs[2].cpuMs / bare.cpuMs);
    return inFront ? 0 : 2;
}

std::wstring PathOption(int argc, char** argv, const char* name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) {
            std::wstring path;
            for (const char* c = argv[i + 1]; *c; ++c)
                path += wchar_t(static_cast<unsigned char>(*c));
            return path;
        }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    return Run(IntOption(argc, argv, "--seconds", 60, 5), PathOption(argc, argv, "--compare"));
}
