#pragma once
// Small helpers shared by the DDE client tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rtl/sysstr.h"
#include "vcl/ddeman.h"

namespace ddetest {

const std::wstring kTopic = L"WWW_GetWindowInfo";
const std::wstring kItem = L"0xffffffff";

// A reply buffer owned by the test.
using Reply = TStrBuffer;

// The object holds no conversation and no names.
inline ::testing::AssertionResult IsClosed(const TDdeClientConv& c) {
    if (c.Conv() != nullptr) return ::testing::AssertionFailure() << "a conversation is open";
    if (!c.DdeService().empty() || !c.DdeTopic().empty())
        return ::testing::AssertionFailure() << "names kept after the exchange";
    return ::testing::AssertionSuccess();
}

// One exchange as the program makes it: link, one request, close.
inline Reply Exchange(TDdeClientConv& c, const std::wstring& service, bool* linked = nullptr) {
    const bool ok = c.SetLink(service, kTopic);
    if (linked) *linked = ok;
    Reply r(ok ? c.RequestData(kItem) : nullptr);
    c.CloseLink();
    return r;
}

}  // namespace ddetest
