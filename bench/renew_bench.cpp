// Cost of one re-made DDE instance, in this process, side by side with a bare
// DDEML exchange. Two fake browsers serve in the background: one answers, one
// answers every request with no data. Each round, in turn:
//  (1) a bare DDEML exchange that gets its reply (its own instance and string
//      handles; connect, request, free, disconnect): the baseline;
//  (2) the same through TDdeClientConv, which keeps its instance;
//  (3) a request without data through TDdeClientConv, which then ends its
//      instance and makes it anew;
//  (4) the same failed exchange in bare DDEML calls, and then, timed apart,
//  (5) its instance ended and made anew (DdeUninitialize, DdeInitializeA with
//      the class library's flags).
//
//   renew_bench [--rounds N]     (default 500)
#include <windows.h>
#include <ddeml.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_util.h"
#include "fake_browser.h"
#include "rtl/sysstr.h"
#include "vcl/ddeman.h"
#include "vcl/forms.h"

using namespace zbbench;

namespace {

const char* const kTopic = "WWW_GetWindowInfo";
const char* const kItem = "0xffffffff";
constexpr DWORD kFlags = APPCMD_CLIENTONLY | CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS;
constexpr int kWarmUp = 20;

HDDEDATA CALLBACK IgnoreAll(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

// A DDEML client of its own that makes the string handles for each exchange,
// as the class library does.
class TBareClient {
public:
    TBareClient() { Make(); }
    ~TBareClient() {
        if (FInst) DdeUninitialize(FInst);
    }
    TBareClient(const TBareClient&) = delete;
    TBareClient& operator=(const TBareClient&) = delete;

    bool Ready() const { return FInst != 0; }

    // Connect, request, free, disconnect; the size of the reply, or -1 for none.
    long Exchange(const char* service) {
        long size = -1;
        HSZ s = DdeCreateStringHandleA(FInst, service, CP_WINANSI);
        HSZ t = DdeCreateStringHandleA(FInst, kTopic, CP_WINANSI);
        if (HCONV conv = DdeConnect(FInst, s, t, nullptr)) {
            HSZ item = DdeCreateStringHandleA(FInst, kItem, CP_WINANSI);
            if (HDDEDATA data = DdeClientTransaction(nullptr, 0, conv, item, CF_TEXT, XTYP_REQUEST,
                                                     10000, nullptr)) {
                size = long(DdeGetData(data, nullptr, 0, 0));
                DdeFreeDataHandle(data);
            }
            DdeFreeStringHandle(FInst, item);
            DdeDisconnect(conv);
        }
        DdeFreeStringHandle(FInst, s);
        DdeFreeStringHandle(FInst, t);
        return size;
    }
    void Renew() {
        DdeUninitialize(FInst);
        Make();
    }

private:
    void Make() {
        FInst = 0;
        if (DdeInitializeA(&FInst, IgnoreAll, kFlags, 0) != DMLERR_NO_ERROR) FInst = 0;
    }
    DWORD FInst = 0;
};

// One exchange through the class library; true when a reply came.
bool ClassExchange(TDdeClientConv& c, const wchar_t* service) {
    char* reply = nullptr;
    if (c.SetLink(service, L"WWW_GetWindowInfo")) reply = c.RequestData(L"0xffffffff");
    c.CloseLink();
    const bool ok = reply != nullptr;
    StrDispose(reply);
    return ok;
}

// DDEML finishes a conversation in posted messages, as in the program's loop.
void Pump() { Application->ProcessMessages(); }

void Line(const char* what, const Summary& s, const Summary& base) {
    std::printf("%-44s %8.0f us  median %8.0f  (min %.0f, max %.0f)  / bare exchange %.2f (means) "
                "%.2f (medians)\n",
                what, s.mean, s.median, s.min, s.max, s.mean / base.mean, s.median / base.median);
}

zbtest::FakeBrowserOptions Background(const wchar_t* service, zbtest::FakeMode mode) {
    zbtest::FakeBrowserOptions o;
    o.title = L"Bench server";
    o.service = service;
    o.mode = mode;
    return o;
}

int Run(int rounds) {
    zbtest::FakeBrowser answering(Background(L"ZbRenewAnswer", zbtest::FakeMode::Answer));
    zbtest::FakeBrowser empty(Background(L"ZbRenewEmpty", zbtest::FakeMode::NoData));
    if (!answering.Started() || !empty.Started()) {
        std::fprintf(stderr, "renew_bench: %ls%ls\n", answering.Error().c_str(),
                     empty.Error().c_str());
        return 1;
    }
    TBareClient bare;
    TDdeClientConv conv(nullptr);
    if (!bare.Ready() || DdeInstance() == 0) {
        std::fprintf(stderr, "renew_bench: no DDEML instance\n");
        return 1;
    }

    std::vector<double> us[5];
    int answered = 0, renewed = 0, failed = 0;
    Stopwatch clock;
    for (int i = -kWarmUp; i < rounds; ++i) {
        double t[5];
        clock.Restart();
        const bool bareOk = bare.Exchange("ZbRenewAnswer") > 0;
        t[0] = clock.Us();
        Pump();

        clock.Restart();
        const bool classOk = ClassExchange(conv, L"ZbRenewAnswer");
        t[1] = clock.Us();
        Pump();

        const DWORD inst = DdeInstance();
        clock.Restart();
        const bool classFailed = !ClassExchange(conv, L"ZbRenewEmpty");
        t[2] = clock.Us();
        const bool madeAnew = DdeInstance() != inst && DdeInstance() != 0;
        Pump();

        clock.Restart();
        const bool bareFailed = bare.Exchange("ZbRenewEmpty") < 0;
        t[3] = clock.Us();
        clock.Restart();
        bare.Renew();
        t[4] = clock.Us();
        Pump();

        if (i < 0) continue;
        for (int k = 0; k < 5; ++k) us[k].push_back(t[k]);
        answered += (bareOk && classOk) ? 1 : 0;
        renewed += (classFailed && madeAnew) ? 1 : 0;
        failed += bareFailed ? 1 : 0;
    }

    std::printf("renew_bench: %d rounds (after %d untimed), each step in turn\n", rounds, kWarmUp);
    std::printf("  %d of %d rounds answered both ways, %d of %d made the instance anew, "
                "%d of %d bare requests brought no data\n",
                answered, rounds, renewed, rounds, failed, rounds);
    const Summary base = Summarize(us[0]);
    Line("(1) bare DDEML exchange, answered", base, base);
    Line("(2) TDdeClientConv exchange, answered", Summarize(us[1]), base);
    Line("(3) TDdeClientConv, no data, instance anew", Summarize(us[2]), base);
    Line("(4) bare DDEML exchange, no data", Summarize(us[3]), base);
    Line("(5) bare instance ended and made anew", Summarize(us[4]), base);
    const Summary with = Summarize(us[2]), without = Summarize(us[3]);
    std::printf("%-44s %8.0f us (means)  %.0f (medians)\n", "(3) - (4): the instance anew in (3)",
                with.mean - without.mean, with.median - without.median);
    return answered == rounds && renewed == rounds && failed == rounds ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = IntOption(argc, argv, "--rounds", 500, 1);
    try {
        return Run(rounds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "renew_bench: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "renew_bench: failed\n");
    }
    return 1;
}
