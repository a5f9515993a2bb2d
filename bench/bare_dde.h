#pragma once
// A DDEML client of its own, the way a program without our class library asks a
// browser for its window's address: one instance and its string handles, then
// connect, request, disconnect. Only Win32: the bare programs build on it too.
#include <windows.h>
#include <ddeml.h>

#include <initializer_list>

namespace zbbench {

class TBareClient {
public:
    TBareClient(const char* service, const char* topic, const char* item) {
        if (DdeInitializeA(&FInst, Callback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) {
            FInst = 0;
            return;
        }
        FService = DdeCreateStringHandleA(FInst, service, CP_WINANSI);
        FTopic = DdeCreateStringHandleA(FInst, topic, CP_WINANSI);
        FItem = DdeCreateStringHandleA(FInst, item, CP_WINANSI);
    }
    ~TBareClient() {
        if (!FInst) return;
        for (HSZ h : {FService, FTopic, FItem})
            if (h) DdeFreeStringHandle(FInst, h);
        DdeUninitialize(FInst);
    }
    TBareClient(const TBareClient&) = delete;
    TBareClient& operator=(const TBareClient&) = delete;

    bool Ready() const { return FInst && FService && FTopic && FItem; }

    // The size of the reply, or 0 when none came.
    DWORD Round() {
        DWORD size = 0;
        if (HCONV conv = DdeConnect(FInst, FService, FTopic, nullptr)) {
            if (HDDEDATA data = DdeClientTransaction(nullptr, 0, conv, FItem, CF_TEXT, XTYP_REQUEST,
                                                     10000, nullptr)) {
                size = DdeGetData(data, nullptr, 0, 0);
                DdeFreeDataHandle(data);
            }
            DdeDisconnect(conv);
        }
        return size;
    }

private:
    static HDDEDATA CALLBACK Callback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
        return nullptr;
    }
    DWORD FInst = 0;
    HSZ FService = nullptr, FTopic = nullptr, FItem = nullptr;
};

}  // namespace zbbench
