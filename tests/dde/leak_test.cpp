// Many exchanges in a row leave memory, handles and window objects where they were.
#include <gtest/gtest.h>

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <memory>
#include <string>

#include "dde_test_util.h"
#include "fake_browser.h"

using namespace ddetest;

namespace {

struct Usage {
    SIZE_T privateBytes = 0;
    SIZE_T heapBytes = 0;
    DWORD handles = 0;
    DWORD gdi = 0;
    DWORD user = 0;
    int windows = 0;
};

BOOL CALLBACK CountOurs(HWND hwnd, LPARAM counter) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == GetCurrentProcessId()) ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

// Bytes in use in all of this process's heaps.
SIZE_T HeapBytesInUse() {
    HANDLE heaps[64];
    const DWORD n = GetProcessHeaps(64, heaps);
    SIZE_T used = 0;
    for (DWORD i = 0; i < n && i < 64; ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY e{};
        while (HeapWalk(heaps[i], &e))
            if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) used += e.cbData;
        HeapUnlock(heaps[i]);
    }
    return used;
}

Usage Measure() {
    Usage u;
    PROCESS_MEMORY_COUNTERS_EX pmc{};
    pmc.cb = sizeof pmc;
    if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc),
                             sizeof pmc))
        // Wine leaves PrivateUsage at 0; its commit charge is the same figure.
        u.privateBytes = pmc.PrivateUsage ? pmc.PrivateUsage : pmc.PagefileUsage;
    u.heapBytes = HeapBytesInUse();
    GetProcessHandleCount(GetCurrentProcess(), &u.handles);
    u.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    u.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    EnumWindows(CountOurs, reinterpret_cast<LPARAM>(&u.windows));
    return u;
}

// One round as the program makes it; false when no reply came.
bool Round(TDdeClientConv& c) {
    char* reply = nullptr;
    if (c.SetLink(L"ZbRounds", kTopic)) reply = c.RequestData(kItem);
    c.CloseLink();
    const bool ok = reply != nullptr;
    StrDispose(reply);
    return ok;
}

// The same round in bare DDEML calls: what the system library itself keeps.
bool BareRound(const char* name = "ZbRounds") {
    const DWORD inst = DdeInstance();
    HSZ service = DdeCreateStringHandleA(inst, name, CP_WINANSI);
    HSZ topic = DdeCreateStringHandleA(inst, "WWW_GetWindowInfo", CP_WINANSI);
    bool ok = false;
    if (HCONV conv = DdeConnect(inst, service, topic, nullptr)) {
        CONVINFO info{};
        info.cb = sizeof info;
        DdeQueryConvInfo(conv, QID_SYNC, &info);
        HSZ item = DdeCreateStringHandleA(inst, "0xffffffff", CP_WINANSI);
        HDDEDATA data =
            DdeClientTransaction(nullptr, 0, conv, item, CF_TEXT, XTYP_REQUEST, 10000, nullptr);
        DdeFreeStringHandle(inst, item);
        if (data) {
            const DWORD n = DdeGetData(data, nullptr, 0, 0);
            char* buf = StrAlloc(n + 1);
            ok = DdeGetData(data, reinterpret_cast<LPBYTE>(buf), n, 0) == n;
            StrDispose(buf);
            DdeFreeDataHandle(data);
        }
        DdeDisconnect(conv);
    }
    DdeFreeStringHandle(inst, service);
    DdeFreeStringHandle(inst, topic);
    return ok;
}

// References to the name's string handle that this instance still holds, freed
// one by one until the library refuses (it holds none then).
int HeldReferences(const char* name) {
    const DWORD inst = DdeInstance();
    HSZ h = DdeCreateStringHandleA(inst, name, CP_WINANSI);
    int frees = 0;
    while (h && frees < 100 && DdeFreeStringHandle(inst, h)) ++frees;
    return frees - 1;
}

struct Held {
    int service, topic, item;
    bool operator<=(const Held& o) const {
        return service <= o.service && topic <= o.topic && item <= o.item;
    }
};

Held HeldAfter(const char* service) {
    return {HeldReferences(service), HeldReferences("WWW_GetWindowInfo"),
            HeldReferences("0xffffffff")};
}

}  // namespace

TEST(DdeLeak, StringHandlesAreFreedOnEveryPath) {
    using zbtest::FakeMode;
    const struct {
        const char* service;
        FakeMode mode;
        bool serve;
    } cases[] = {
        {"ZbRefsAnswer", FakeMode::Answer, true},
        {"ZbRefsNoData", FakeMode::NoData, true},
        {"ZbRefsRefuse", FakeMode::Refuse, true},
        {"ZbRefsNobody", FakeMode::ListenOnly, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.service);
        zbtest::FakeBrowserOptions o;
        o.service = AnsiToWide(k.service);
        o.mode = k.mode;
        std::unique_ptr<zbtest::FakeBrowser> server;
        if (k.serve) server.reset(new zbtest::FakeBrowser(o));
        ASSERT_TRUE(!server || server->Started());

        // Counting takes the references away, also those that earlier cases left
        // in the library: start each case from none.
        HeldAfter(k.service);
        BareRound(k.service);
        const Held bare = HeldAfter(k.service);
        TDdeClientConv c(nullptr);
        Reply r = Exchange(c, o.service);
        // No more than bare DDEML keeps (after a request without data it keeps the
        // conversation's names; the instance that held them is made anew then).
        const Held ours = HeldAfter(k.service);
        EXPECT_TRUE(ours <= bare) << "left referenced: service " << ours.service << " (bare "
                                  << bare.service << "), topic " << ours.topic << " (" << bare.topic
                                  << "), item " << ours.item << " (" << bare.item << ")";
    }
}

// Wine's DDEML itself keeps some memory for every conversation and every reply
// (about 86 bytes a round here), so the heap is measured against the same
// rounds made in bare DDEML calls, to about 8 bytes a round; the rest must not
// move at all.
TEST(DdeLeak, TwoHundredRoundsKeepTheProcessWhereItWas) {
    zbtest::FakeBrowser server(Serving(L"ZbRounds"));
    ASSERT_TRUE(server.Started()) << testing::PrintToString(server.Error());

    const int rounds = 200;
    TDdeClientConv c(nullptr);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(Round(c) && BareRound()) << "warm-up round " << i;

    const long long bare0 = static_cast<long long>(HeapBytesInUse());
    for (int i = 0; i < rounds; ++i) BareRound();
    const long long bareGrowth = static_cast<long long>(HeapBytesInUse()) - bare0;

    const Usage before = Measure();
    int answered = 0;
    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t0);
    for (int i = 0; i < rounds; ++i) answered += Round(c) ? 1 : 0;
    QueryPerformanceCounter(&t1);
    const Usage after = Measure();

    EXPECT_EQ(answered, rounds);
    EXPECT_TRUE(IsClosed(c));
    const long long growth =
        static_cast<long long>(after.heapBytes) - static_cast<long long>(before.heapBytes);
    EXPECT_LE(growth, bareGrowth + 8 * rounds)
        << "heap growth " << growth << " bytes, bare DDEML rounds " << bareGrowth;
    EXPECT_LE(after.privateBytes, before.privateBytes + 512 * rounds)
        << "private bytes " << before.privateBytes << " -> " << after.privateBytes;
    EXPECT_LE(after.handles, before.handles + 4) << before.handles << " -> " << after.handles;
    EXPECT_LE(after.gdi, before.gdi + 2) << before.gdi << " -> " << after.gdi;
    EXPECT_LE(after.user, before.user + 2) << before.user << " -> " << after.user;
    EXPECT_EQ(after.windows, before.windows) << "top-level windows of this process";

    const double us = 1e6 * double(t1.QuadPart - t0.QuadPart) / double(f.QuadPart) / rounds;
    std::printf("[ figures  ] connect+request+disconnect: %.0f us per round (%d rounds)\n"
                "[ figures  ] heap growth %lld bytes (bare DDEML: %lld), private %lu -> %lu, "
                "handles %lu -> %lu, GDI %lu -> %lu, USER %lu -> %lu, windows %d -> %d\n",
                us, rounds, growth, bareGrowth, static_cast<unsigned long>(before.privateBytes),
                static_cast<unsigned long>(after.privateBytes),
                static_cast<unsigned long>(before.handles),
                static_cast<unsigned long>(after.handles), static_cast<unsigned long>(before.gdi),
                static_cast<unsigned long>(after.gdi), static_cast<unsigned long>(before.user),
                static_cast<unsigned long>(after.user), before.windows, after.windows);
}

namespace {

// The names one kind of failing round uses, each its own: DDEML's string handles
// are global atoms, counted by name.
struct FailNames {
    const char* service;
    const char* topic;
    const char* item;
};
const FailNames kOurs = {"ZbFailOurs", "ZbFailTopicOurs", "ZbFailItemOurs"};
const FailNames kBare = {"ZbFailBare", "ZbFailTopicBare", "ZbFailItemBare"};

// A round whose request brings no data, after which the instance is made anew.
bool FailedRound(TDdeClientConv& c) {
    const DWORD inst = DdeInstance();
    char* reply = nullptr;
    const bool linked = c.SetLink(AnsiToWide(kOurs.service), AnsiToWide(kOurs.topic));
    if (linked) reply = c.RequestData(AnsiToWide(kOurs.item));
    c.CloseLink();
    StrDispose(reply);
    return linked && !reply && DdeInstance() != inst;
}

// The same round in bare DDEML calls, on an instance of its own.
class BareFailing {
public:
    BareFailing() { Init(); }
    ~BareFailing() { DdeUninitialize(FInst); }
    bool Round() {
        HSZ service = DdeCreateStringHandleA(FInst, kBare.service, CP_WINANSI);
        HSZ topic = DdeCreateStringHandleA(FInst, kBare.topic, CP_WINANSI);
        bool linked = false;
        if (HCONV conv = DdeConnect(FInst, service, topic, nullptr)) {
            linked = true;
            CONVINFO info{};
            info.cb = sizeof info;
            DdeQueryConvInfo(conv, QID_SYNC, &info);
            HSZ item = DdeCreateStringHandleA(FInst, kBare.item, CP_WINANSI);
            HDDEDATA data =
                DdeClientTransaction(nullptr, 0, conv, item, CF_TEXT, XTYP_REQUEST, 10000, nullptr);
            DdeFreeStringHandle(FInst, item);
            if (data) DdeFreeDataHandle(data);
            linked = linked && !data;
            DdeDisconnect(conv);
        }
        DdeFreeStringHandle(FInst, service);
        DdeFreeStringHandle(FInst, topic);
        DdeUninitialize(FInst);
        Init();
        return linked && FInst != 0;
    }

private:
    void Init() {
        FInst = 0;
        DdeInitializeA(&FInst, IgnoreAll,
                       APPCMD_CLIENTONLY | CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS, 0);
    }
    static HDDEDATA CALLBACK IgnoreAll(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR,
                                       ULONG_PTR) {
        return nullptr;
    }
    DWORD FInst = 0;
};

// References to the global atom of that name, taken away one by one.
int AtomReferences(const char* name) {
    int n = 0;
    while (n < 100000)
        if (ATOM a = GlobalFindAtomA(name)) {
            GlobalDeleteAtom(a);
            ++n;
        } else {
            break;
        }
    return n;
}

std::string AtomsLeft(const FailNames& names) {
    return std::to_string(AtomReferences(names.service)) + " " +
           std::to_string(AtomReferences(names.topic)) + " " +
           std::to_string(AtomReferences(names.item));
}

zbtest::FakeBrowserOptions FailingServer(const FailNames& names) {
    zbtest::FakeBrowserOptions o = Serving(AnsiToWide(names.service), zbtest::FakeMode::NoData);
    o.topic = AnsiToWide(names.topic);
    return o;
}

}  // namespace

// Each round ends in a request without data and a new instance: the heap, the
// string handles and the windows end where the same rounds on bare DDEML leave them.
TEST(DdeLeak, FailedRoundsWithANewInstanceEachLeaveWhatBareDdemlLeaves) {
    const int rounds = 300;
    std::string oursLeft, bareLeft;
    {
        zbtest::FakeBrowser ours(FailingServer(kOurs));
        zbtest::FakeBrowser bare(FailingServer(kBare));
        ASSERT_TRUE(ours.Started() && bare.Started());
        TDdeClientConv c(nullptr);
        BareFailing b;
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(FailedRound(c) && b.Round()) << "warm-up " << i;

        const Usage bare0 = Measure();
        for (int i = 0; i < rounds; ++i) ASSERT_TRUE(b.Round()) << "bare round " << i;
        const Usage bare1 = Measure();
        LARGE_INTEGER f, t0, t1;
        QueryPerformanceFrequency(&f);
        QueryPerformanceCounter(&t0);
        for (int i = 0; i < rounds; ++i) ASSERT_TRUE(FailedRound(c)) << "round " << i;
        QueryPerformanceCounter(&t1);
        const Usage ours1 = Measure();

        const long long bareGrowth =
            static_cast<long long>(bare1.heapBytes) - static_cast<long long>(bare0.heapBytes);
        const long long growth =
            static_cast<long long>(ours1.heapBytes) - static_cast<long long>(bare1.heapBytes);
        EXPECT_LE(growth, bareGrowth + 8 * rounds)
            << "heap growth " << growth << " bytes, bare DDEML rounds " << bareGrowth;
        EXPECT_EQ(ours1.windows, bare1.windows) << "top-level windows of this process";
        EXPECT_EQ(bare1.windows, bare0.windows);
        EXPECT_TRUE(IsClosed(c));
        EXPECT_EQ(ours.Requests(), rounds + 10);
        std::printf("[ figures  ] failed round with a new instance: %.0f us (%d rounds), heap "
                    "growth %lld bytes (bare DDEML: %lld)\n",
                    1e6 * double(t1.QuadPart - t0.QuadPart) / double(f.QuadPart) / rounds, rounds,
                    growth, bareGrowth);
    }
    // With both servers gone (they leave their own references alike), what the
    // rounds left of each name in the global atom table.
    oursLeft = AtomsLeft(kOurs);
    bareLeft = AtomsLeft(kBare);
    EXPECT_EQ(oursLeft, bareLeft) << "references left to service, topic, item";
}
