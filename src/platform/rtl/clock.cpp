// The local clock, replaceable so that tests can set the date and time.
#include <windows.h>

#include "rtl/sysutils.h"

namespace {
std::function<TDateTime()>& NowFunction() {
    static std::function<TDateTime()> f;
    return f;
}

TDateTime SystemNow() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return EncodeDateTime(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond,
                          t.wMilliseconds);
}
} // namespace

TDateTime Now() {
    const auto& f = NowFunction();
    return f ? f() : SystemNow();
}

void SetNowFunction(std::function<TDateTime()> now) {
    NowFunction() = std::move(now);
}
