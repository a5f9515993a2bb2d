// DDE client conversations over the DDE Management Library (user32).
#include "vcl/ddeman.h"

#include <memory>
#include <string>

#include "rtl/sysstr.h"

namespace {

// A client-only instance hands us nothing we need to act on.
HDDEDATA CALLBACK IgnoreAll(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

// The program's one instance, made while the program starts, on the thread that
// will use it: static initialisation runs on the main (GUI) thread before WinMain.
//
// A request that brought no data may leave its conversation behind in the
// instance (under Wine: after the partner went away or terminated it mid-request),
// and the instance then refuses every later connect to that service and topic.
// Such an instance is ended and made anew as soon as no conversation is open on
// it, so that nothing made on it outlives it.
struct TInstance {
    DWORD id = 0;
    int open = 0;        // conversations open on it
    bool stale = false;  // a request on it brought no data
};
TInstance gInstance;
bool gEnded = false;  // the program is ending: no instance any more

void MakeInstance() {
    DWORD inst = 0;
    const DWORD flags = APPCMD_CLIENTONLY | CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS;
    if (DdeInitializeA(&inst, IgnoreAll, flags, 0) == DMLERR_NO_ERROR) gInstance.id = inst;
}

void UninitializeInstance() {
    if (gInstance.id != 0) DdeUninitialize(gInstance.id);
    gInstance = TInstance();
}

// Runs after the main form (and its conversation) is gone.
void EndInstance() {
    UninitializeInstance();
    gEnded = true;
}

// The instance to open a conversation on; made again if that failed before.
DWORD OpeningInstance() {
    if (gInstance.id == 0 && !gEnded) MakeInstance();
    return gInstance.id;
}

void ConversationOpened(DWORD inst) {
    if (inst == gInstance.id) ++gInstance.open;
}

void ConversationClosed(DWORD inst) {
    if (inst != gInstance.id || gInstance.open == 0) return;
    if (--gInstance.open == 0 && gInstance.stale) {
        UninitializeInstance();
        MakeInstance();
    }
}

void RequestBroughtNoData(DWORD inst) {
    if (inst == gInstance.id) gInstance.stale = true;
}

struct InstanceSetup {
    InstanceSetup() {
        MakeInstance();
        AddFinalization(EndInstance);
    }
};
InstanceSetup gInstanceSetup;

// ---- Handles that free themselves ------------------------------------------------
class StringHandle {
public:
    StringHandle() = default;
    // An empty name stays a null handle, which DdeConnect reads as "any".
    StringHandle(DWORD inst, const std::wstring& name) : FInst(inst) {
        if (inst == 0 || name.empty()) return;
        const std::string ansi = WideToAnsi(name);
        FHandle = DdeCreateStringHandleA(inst, ansi.c_str(), CP_WINANSI);
    }
    ~StringHandle() { Reset(); }
    StringHandle(StringHandle&& other) noexcept : FInst(other.FInst), FHandle(other.Release()) {}
    StringHandle& operator=(StringHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            FInst = other.FInst;
            FHandle = other.Release();
        }
        return *this;
    }
    StringHandle(const StringHandle&) = delete;
    StringHandle& operator=(const StringHandle&) = delete;

    HSZ Get() const { return FHandle; }
    HSZ Release() {
        HSZ h = FHandle;
        FHandle = nullptr;
        return h;
    }

private:
    void Reset() {
        if (FHandle) DdeFreeStringHandle(FInst, FHandle);
        FHandle = nullptr;
    }
    DWORD FInst = 0;
    HSZ FHandle = nullptr;
};

struct DataHandleFree {
    void operator()(HDDEDATA__* h) const { DdeFreeDataHandle(h); }
};
using DataHandle = std::unique_ptr<HDDEDATA__, DataHandleFree>;

constexpr DWORD RequestTimeout = 10000;
DWORD gRequestTimeout = RequestTimeout;

// Beyond this a reply is taken as unreadable rather than allocated.
constexpr DWORD MaxReplyBytes = 64u * 1024u * 1024u;

}  // namespace

DWORD DdeInstance() { return gInstance.id; }

TDdeClientConv::TDdeClientConv(TComponent* AOwner) : TComponent(AOwner) {}

TDdeClientConv::~TDdeClientConv() { CloseLink(); }

bool TDdeClientConv::SetLink(const std::wstring& service, const std::wstring& topic) {
    CloseLink();
    FDdeService = service;
    FDdeTopic = topic;
    if (!OpenLink()) {
        FDdeService.clear();
        FDdeTopic.clear();
    }
    return FConv != nullptr;
}

bool TDdeClientConv::OpenLink() {
    if (FConv) return true;
    if (FDdeService.empty() && FDdeTopic.empty()) return false;
    const DWORD inst = OpeningInstance();
    if (inst == 0) return false;

    StringHandle service(inst, FDdeService);
    StringHandle topic(inst, FDdeTopic);
    if ((!FDdeService.empty() && !service.Get()) || (!FDdeTopic.empty() && !topic.Get()))
        return false;

    HCONV conv = DdeConnect(inst, service.Get(), topic.Get(), nullptr);
    if (!conv && !FDdeService.empty()) {
        // Perhaps the server is not running yet: start it once, then one more try.
        const std::string command = WideToAnsi(FDdeService + L" " + FDdeTopic);
        if (WinExec(command.c_str(), SW_SHOWMINNOACTIVE) >= 32)
            conv = DdeConnect(inst, service.Get(), topic.Get(), nullptr);
    }
    if (!conv) return false;

    CONVINFO info{};
    info.cb = sizeof info;
    UINT fmt = 0;
    if (DdeQueryConvInfo(conv, QID_SYNC, &info)) fmt = info.wFmt;
    FDdeFmt = fmt != 0 ? fmt : CF_TEXT;
    FConv = conv;
    FInst = inst;
    ConversationOpened(inst);
    FHszService = service.Release();
    FHszTopic = topic.Release();
    return true;
}

char* TDdeClientConv::RequestData(const std::wstring& item) {
    if (!FConv) return nullptr;
    StringHandle hszItem(FInst, item);
    if (!item.empty() && !hszItem.Get()) return nullptr;

    DataHandle data(DdeClientTransaction(nullptr, 0, FConv, hszItem.Get(), FDdeFmt, XTYP_REQUEST,
                                         gRequestTimeout, nullptr));
    if (!data) {
        RequestBroughtNoData(FInst);
        return nullptr;
    }

    const DWORD size = DdeGetData(data.get(), nullptr, 0, 0);
    if (size > MaxReplyBytes) return nullptr;
    TStrBuffer buffer(StrAlloc(static_cast<std::size_t>(size) + 1));
    if (!buffer) return nullptr;
    if (size > 0 && DdeGetData(data.get(), reinterpret_cast<LPBYTE>(buffer.get()), size, 0) != size)
        return nullptr;
    buffer.get()[size] = '\0';
    return buffer.release();
}

void TDdeClientConv::CloseLink() {
    const bool open = FConv != nullptr;
    if (open) DdeDisconnect(FConv);
    FConv = nullptr;
    if (FHszService) DdeFreeStringHandle(FInst, FHszService);
    if (FHszTopic) DdeFreeStringHandle(FInst, FHszTopic);
    FHszService = nullptr;
    FHszTopic = nullptr;
    FDdeService.clear();
    FDdeTopic.clear();
    FDdeFmt = CF_TEXT;
    // Last, when nothing of the conversation is left: perhaps a new instance.
    if (open) ConversationClosed(FInst);
    FInst = 0;
}

void TDdeClientConv::SetRequestTimeoutForTesting(DWORD ms) {
    gRequestTimeout = ms != 0 ? ms : RequestTimeout;
}
