// Servers that accept and then bring no data: silence, a crash, a shutdown, a kill.
// Under Wine such a conversation can stay behind in the client's instance and
// refuse every later connect to that service, so the instance is made anew.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dde_test_util.h"
#include "fake_browser.h"
#include "process.h"

using namespace ddetest;
using zbtest::FakeBrowser;
using zbtest::FakeMode;

namespace {

const char* const kAnswer = "\"http://www.example.com/\",\"Example\",\"\"";

struct GoneCase {
    const char* why;
    const wchar_t* service;
    FakeMode mode;
    bool killAfterLink;  // the process ends between connect and request
    bool ends;           // the server is gone afterwards; a new one takes its name
};

const GoneCase kGoneCases[] = {
    {"process ends between connect and request", L"ZbKilled", FakeMode::Answer, true, true},
    {"process ends inside the request", L"ZbCrasher", FakeMode::ExitMidRequest, false, true},
    {"server terminates the conversation mid-request", L"ZbQuitter", FakeMode::QuitMidRequest,
     false, true},
    {"server never answers (the time-out)", L"ZbSilent", FakeMode::Never, false, false},
    {"server answers with no data", L"ZbNoData", FakeMode::NoData, false, false},
};

bool InstanceEnded(DWORD inst) {
    HSZ h = DdeCreateStringHandleA(inst, "ZbProbe", CP_WINANSI);
    if (h) DdeFreeStringHandle(inst, h);
    return h == nullptr;
}

}  // namespace

TEST(DdeSilentServer, NextExchangeWithTheSameServiceGetsItsReply) {
    ShortTimeout timeout(1000);
    for (const GoneCase& k : kGoneCases) {
        SCOPED_TRACE(k.why);
        TDdeClientConv c(nullptr);
        auto server = std::make_unique<FakeBrowser>(Serving(k.service, k.mode));
        ASSERT_TRUE(server->Started()) << testing::PrintToString(server->Error());
        const DWORD before = DdeInstance();

        ASSERT_TRUE(c.SetLink(k.service, kTopic));
        if (k.killAfterLink) {
            TerminateProcess(server->Process().Handle(), 9);
            ASSERT_TRUE(server->Process().Wait(5000));
        }
        EXPECT_EQ(c.RequestData(kItem), nullptr);
        EXPECT_EQ(server->Requests(), k.killAfterLink ? 0 : 1);
        c.CloseLink();
        EXPECT_TRUE(IsClosed(c));
        EXPECT_NE(DdeInstance(), before) << "the instance is made anew";
        EXPECT_NE(DdeInstance(), 0u);
        EXPECT_TRUE(InstanceEnded(before));

        if (k.ends) {
            EXPECT_TRUE(server->Process().Wait(5000));
            if (k.mode == FakeMode::QuitMidRequest) {
                EXPECT_EQ(server->Process().ExitCode(), 0u);
            }
            server.reset();
            server = std::make_unique<FakeBrowser>(Serving(k.service));
            ASSERT_TRUE(server->Started()) << testing::PrintToString(server->Error());
        } else {
            ASSERT_TRUE(server->SetMode(FakeMode::Answer));
        }
        const long connects = server->Connects();
        bool linked = false;
        Reply r = Exchange(c, k.service, &linked);
        EXPECT_TRUE(linked);
        EXPECT_STREQ(r ? r.get() : "(no reply)", kAnswer);
        EXPECT_EQ(server->Connects(), connects + 1) << "one connect, no start attempt";
        EXPECT_TRUE(IsClosed(c));
    }
}

TEST(DdeSilentServer, InstanceIsMadeAnewOnlyAfterNoDataAndOnceNoConversationIsOpen) {
    FakeBrowser answering(Serving(L"ZbRenewAnswers"));
    FakeBrowser empty(Serving(L"ZbRenewNoData", FakeMode::NoData));
    ASSERT_TRUE(answering.Started() && empty.Started());
    const DWORD first = DdeInstance();
    TDdeClientConv a(nullptr);
    TDdeClientConv b(nullptr);

    for (int i = 0; i < 3; ++i) EXPECT_NE(Exchange(a, L"ZbRenewAnswers"), nullptr);
    bool linked = false;
    EXPECT_EQ(Exchange(a, L"ZbNobodyHere", &linked), nullptr);
    EXPECT_FALSE(linked);
    EXPECT_EQ(DdeInstance(), first) << "replies and failed connects keep the instance";

    // While a conversation is open its handles stay good: the new instance waits.
    ASSERT_TRUE(a.SetLink(L"ZbRenewAnswers", kTopic));
    EXPECT_EQ(Exchange(b, L"ZbRenewNoData"), nullptr);
    EXPECT_EQ(DdeInstance(), first);
    Reply r(a.RequestData(kItem));
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r.get(), kAnswer);
    a.CloseLink();
    EXPECT_NE(DdeInstance(), first) << "made anew once the last conversation closed";
    EXPECT_TRUE(InstanceEnded(first));

    const DWORD second = DdeInstance();
    EXPECT_NE(Exchange(a, L"ZbRenewAnswers"), nullptr);
    EXPECT_EQ(DdeInstance(), second);
}

// The end of the program ends the instance that is current then, in a program
// of its own (the tests' own instance lives on).
TEST(DdeSilentServer, EndOfProgramEndsTheInstanceMadeLast) {
    FakeBrowser empty(Serving(L"ZbEndNoData", FakeMode::NoData));
    ASSERT_TRUE(empty.Started()) << testing::PrintToString(empty.Error());
    zbtest::ChildProcess program(L"dde_ending.exe", {L"ZbEndNoData"});
    ASSERT_TRUE(program.Started());
    // Waiting pumps messages: the program's connect reaches this process's windows too.
    ASSERT_TRUE(zbtest::WaitUntil([&] { return !program.Running(); }, 20000));
    EXPECT_EQ(program.ExitCode(), 0u) << "0 ended, 2 not made anew, 3 one left, 4 last still up";
    EXPECT_EQ(empty.Requests(), 1);
}
