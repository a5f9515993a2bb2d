// End-of-program work of the layers. Plain zero-initialised storage, so that a
// registration from another file's static initialiser finds it ready.
#include "vcl/classes.h"

namespace {
constexpr int MaxFinalizations = 64;
void (*gFinalizations[MaxFinalizations])() = {};
int gFinalizationCount = 0;
}  // namespace

void AddFinalization(void (*proc)()) {
    if (!proc) return;
    if (gFinalizationCount == MaxFinalizations)
        throw EInvalidOperation(L"Too many finalization routines");
    gFinalizations[gFinalizationCount++] = proc;
}

void RunFinalizations() {
    // Taken off before it runs: each runs once, even if one throws and the
    // caller runs the rest later, and one added meanwhile runs too.
    while (gFinalizationCount > 0) {
        void (*proc)() = gFinalizations[--gFinalizationCount];
        gFinalizations[gFinalizationCount] = nullptr;
        proc();
    }
}
