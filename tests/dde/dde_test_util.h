#pragma once
// Small helpers shared by the DDE client tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fake_browser.h"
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

// A fake browser serving one service name, in the background.
inline zbtest::FakeBrowserOptions Serving(const std::wstring& service,
                                          zbtest::FakeMode mode = zbtest::FakeMode::Answer) {
    zbtest::FakeBrowserOptions o;
    o.service = service;
    o.mode = mode;
    return o;
}

// A request time-out shorter than the real 10000 ms while it lives, for the cases
// that wait it out.
class ShortTimeout {
public:
    explicit ShortTimeout(DWORD ms) { TDdeClientConv::SetRequestTimeoutForTesting(ms); }
    ~ShortTimeout() { TDdeClientConv::SetRequestTimeoutForTesting(0); }
    ShortTimeout(const ShortTimeout&) = delete;
    ShortTimeout& operator=(const ShortTimeout&) = delete;
};

// One exchange as the program makes it: link, one request, close.
inline Reply Exchange(TDdeClientConv& c, const std::wstring& service, bool* linked = nullptr) {
    const bool ok = c.SetLink(service, kTopic);
    if (linked) *linked = ok;
    Reply r(ok ? c.RequestData(kItem) : nullptr);
    c.CloseLink();
    return r;
}

}  // namespace ddetest
