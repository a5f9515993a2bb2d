#pragma once
// Small helpers shared by the bench programs: a clock, a summary of timings,
// the process's memory and object counts, and number options.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zbbench {

// Microseconds from the performance counter.
class Stopwatch {
public:
    Stopwatch() {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        FPerUs = double(f.QuadPart) / 1e6;
        Restart();
    }
    void Restart() { QueryPerformanceCounter(&FStart); }
    double Us() const {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return double(now.QuadPart - FStart.QuadPart) / FPerUs;
    }

private:
    double FPerUs = 1;
    LARGE_INTEGER FStart{};
};

struct Summary {
    double mean = 0, median = 0, min = 0, max = 0;
};

inline Summary Summarize(std::vector<double> v) {
    Summary s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    s.mean = sum / double(v.size());
    const std::size_t n = v.size();
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    s.min = v.front();
    s.max = v.back();
    return s;
}

// What the process holds. Wine reports no PrivateUsage (0), so private bytes
// come from PagefileUsage; its GetGuiResources answers 0.
struct Footprint {
    SIZE_T privateBytes = 0;
    SIZE_T heapInUse = 0;  // busy blocks of every heap: exact, unlike the page counts
    SIZE_T workingSet = 0;
    DWORD gdiObjects = 0;
    DWORD userObjects = 0;
};

// The bytes of all blocks in use in the process's heaps.
inline SIZE_T HeapInUse() {
    std::vector<HANDLE> heaps(64);
    DWORD n = GetProcessHeaps(DWORD(heaps.size()), heaps.data());
    if (n > heaps.size()) {
        heaps.resize(n);
        n = GetProcessHeaps(n, heaps.data());
    }
    SIZE_T total = 0;
    for (DWORD i = 0; i < n && i < heaps.size(); ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY e;
        std::memset(&e, 0, sizeof e);
        while (HeapWalk(heaps[i], &e))
            if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += e.cbData;
        HeapUnlock(heaps[i]);
    }
    return total;
}

inline Footprint Measure() {
    Footprint f;
    f.heapInUse = HeapInUse();
    PROCESS_MEMORY_COUNTERS pmc;
    std::memset(&pmc, 0, sizeof pmc);
    pmc.cb = sizeof pmc;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc)) {
        f.privateBytes = pmc.PagefileUsage;
        f.workingSet = pmc.WorkingSetSize;
    }
    f.gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    f.userObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    return f;
}

// The value after "--name" on the command line, or fallback (also when it is no
// count of at least minimum).
inline int IntOption(int argc, char** argv, const char* name, int fallback, int minimum) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) != 0) continue;
        char* end = nullptr;
        const long v = std::strtol(argv[i + 1], &end, 10);
        if (end && *end == '\0' && v >= minimum && v <= 100000000L) return int(v);
    }
    return fallback;
}

}  // namespace zbbench
