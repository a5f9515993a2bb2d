#pragma once
// Class library: DDE client conversations over the system's DDE Management Library.
#include <windows.h>
#include <ddeml.h>

#include <string>

#include "vcl/classes.h"

enum TDataMode { ddeAutomatic, ddeManual };

// The program's one DDEML instance (DdeInitializeA at start, before the main
// window; DdeUninitialize only after the main form is gone). After a request
// that brought no data it is ended and made anew with the same settings, once
// its last conversation has closed: a new id from then on.
DWORD DdeInstance();

class TDdeClientConv : public TComponent {
public:
    static constexpr const char* StaticClassName = "TDdeClientConv";
    explicit TDdeClientConv(TComponent* AOwner);
    ~TDdeClientConv() override;  // ends any open conversation

    TDataMode ConnectMode() const { return FConnectMode; }
    const std::wstring& ServiceApplication() const { return FServiceApplication; }
    const std::wstring& DdeService() const { return FDdeService; }
    const std::wstring& DdeTopic() const { return FDdeTopic; }
    HCONV Conv() const { return FConv; }
    UINT DdeFmt() const { return FDdeFmt; }

    // Ends any conversation, stores service and topic, opens the link at once;
    // empties both again when that fails. True when a conversation is open.
    virtual bool SetLink(const std::wstring& service, const std::wstring& topic);
    bool OpenLink();
    // One synchronous XTYP_REQUEST (10000 ms). A new zero-terminated copy of the
    // data (StrAlloc; the caller frees it with StrDispose), or null.
    virtual char* RequestData(const std::wstring& item);
    // Ends the conversation, frees its string handles, empties the names.
    virtual void CloseLink();

    // Seam: the request's time-out (tests); 0 restores the 10000 ms.
    static void SetRequestTimeoutForTesting(DWORD ms);

private:
    TDataMode FConnectMode = ddeAutomatic;
    std::wstring FServiceApplication;
    std::wstring FDdeService;
    std::wstring FDdeTopic;
    DWORD FInst = 0;  // the instance of the open conversation and its handles
    HCONV FConv = nullptr;
    HSZ FHszService = nullptr;
    HSZ FHszTopic = nullptr;
    UINT FDdeFmt = CF_TEXT;
};
