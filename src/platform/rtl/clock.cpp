// The local clock, replaceable so that tests can set the date and time.
#include <windows.h>

#include "rtl/sysutils.h"

namespace {
// Never destroyed: it outlives every static object that reads the clock at the end.
std::function<TDateTime()>& NowFunction() {
    static std::function<TDateTime()>* const f = new std::function<TDateTime()>();
    return *f;
}

TDateTime SystemNow() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return EncodeDateTime(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond,
                          t.wMilliseconds);
}
}  // namespace

TDateTime Now() {
    const auto& f = NowFunction();
    return f ? f() : SystemNow();
}

void SetNowFunction(std::function<TDateTime()> now) { NowFunction() = std::move(now); }
