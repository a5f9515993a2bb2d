// Opening and closing links: connects, the start attempt, refusals.
#include <gtest/gtest.h>

#include <string>

#include "dde_test_util.h"
#include "fake_browser.h"
#include "process.h"
#include "start_program.h"

using namespace ddetest;
using zbtest::FakeBrowser;
using zbtest::FakeMode;

namespace {

// Follows the client object through opening, refusing, replacing and closing DDE links, with fake
// browsers on the other side counting what reaches them. When a connect fails, the client tries to
// start a program named after the service and connects again only if that start succeeds, so the
// connect counts reveal which path was taken. Whatever the outcome, an object without a
// conversation must hold no service or topic name.
bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

TEST(DdeConnect, FreshObjectIsClosedAndTheInstanceIsUp) {
    EXPECT_NE(DdeInstance(), 0u);
    TDdeClientConv c(nullptr);
    EXPECT_TRUE(IsClosed(c));
    EXPECT_EQ(c.RequestData(kItem), nullptr) << "no request without a conversation";
    // Closing is repeatable: with nothing open, neither call may change the state.
    c.CloseLink();
    c.CloseLink();
    EXPECT_TRUE(IsClosed(c));
    EXPECT_FALSE(c.SetLink(L"", L"")) << "both names empty";
}

TEST(DdeConnect, NobodyAnswersAndNothingStarts) {
    const std::wstring service = L"ZbNobodyHere";
    // A program of this name beside the tests could be started, which would lead to a second
    // connect and spoil the count below.
    ASSERT_FALSE(Exists(zbtest::Beside(service + L".exe")));
    FakeBrowser listener(Serving(service, FakeMode::ListenOnly));
    ASSERT_TRUE(listener.Started()) << testing::PrintToString(listener.Error());

    TDdeClientConv c(nullptr);
    EXPECT_FALSE(c.SetLink(service, kTopic));
    EXPECT_EQ(listener.Connects(), 1) << "one connect; the start fails, so no second one";
    EXPECT_TRUE(IsClosed(c));
    EXPECT_EQ(c.RequestData(kItem), nullptr);
}

TEST(DdeConnect, StartAttemptRunsServiceAndTopicThenConnectsOnceMore) {
    const std::wstring service = L"ZbStartOnly";
    // Provides a program named after the service that logs its start but serves no DDE, so the
    // second connect fails too.
    zbtest::StartProgram program(service);
    ASSERT_TRUE(program.Copied());
    FakeBrowser listener(Serving(service, FakeMode::ListenOnly));
    ASSERT_TRUE(listener.Started()) << testing::PrintToString(listener.Error());

    TDdeClientConv c(nullptr);
    EXPECT_FALSE(c.SetLink(service, kTopic));
    EXPECT_EQ(listener.Connects(), 2) << "the first connect, then exactly one more";
    // The started program runs on its own time, so its log may appear only after SetLink has
    // returned.
    EXPECT_TRUE(zbtest::WaitUntil([&] { return !program.Log().empty(); }, 10000));
    // Started once, with the topic as its command line, minimised and not activated.
    EXPECT_EQ(program.Log(), "WWW_GetWindowInfo\t7\n");
    EXPECT_TRUE(IsClosed(c));
}

TEST(DdeConnect, RefusedTopicGivesNoLink) {
    FakeBrowser server(Serving(L"ZbRefuser", FakeMode::Refuse));
    ASSERT_TRUE(server.Started()) << testing::PrintToString(server.Error());

    TDdeClientConv c(nullptr);
    EXPECT_FALSE(c.SetLink(L"ZbRefuser", kTopic));
    // The refusal comes from a server that was really asked, unlike the listen-only cases where no
    // service exists.
    EXPECT_EQ(server.ServerConnects(), 1);
    EXPECT_EQ(server.Connects(), 1) << "no program of that name, so no second connect";
    EXPECT_TRUE(IsClosed(c));
}

TEST(DdeConnect, LinkOpensAsksAndCloses) {
    FakeBrowser server(Serving(L"ZbLinker"));
    ASSERT_TRUE(server.Started()) << testing::PrintToString(server.Error());

    TDdeClientConv c(nullptr);
    ASSERT_TRUE(c.SetLink(L"ZbLinker", kTopic));
    EXPECT_NE(c.Conv(), nullptr);
    EXPECT_EQ(c.DdeService(), L"ZbLinker");
    EXPECT_EQ(c.DdeTopic(), kTopic);
    EXPECT_EQ(c.DdeFmt(), static_cast<UINT>(CF_TEXT)) << "the conversation reports no format";
    EXPECT_EQ(server.Connects(), 1);

    // Reply takes ownership of the returned buffer and frees it at the end of the test.
    Reply r(c.RequestData(kItem));
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r.get(), "\"http://www.example.com/\",\"Example\",\"\"");
    EXPECT_EQ(server.LastItem(), "0xffffffff");
    EXPECT_EQ(server.LastFormat(), static_cast<UINT>(CF_TEXT));

    c.CloseLink();
    EXPECT_TRUE(IsClosed(c));
    // The server lives in another process and learns of the disconnect a little later, hence the
    // wait instead of a direct check.
    EXPECT_TRUE(zbtest::WaitUntil([&] { return server.Disconnects() == 1; }, 5000));
    c.CloseLink();
    EXPECT_TRUE(IsClosed(c));
    // Still 1 after the second CloseLink: a closed link must not be ended twice.
    EXPECT_EQ(server.Disconnects(), 1);
}

TEST(DdeConnect, SetLinkEndsTheOpenConversationAndDestructorTheLast) {
    FakeBrowser first(Serving(L"ZbFirst"));
    FakeBrowser second(Serving(L"ZbSecond"));
    ASSERT_TRUE(first.Started()) << testing::PrintToString(first.Error());
    ASSERT_TRUE(second.Started()) << testing::PrintToString(second.Error());
    {
        TDdeClientConv c(nullptr);
        ASSERT_TRUE(c.SetLink(L"ZbFirst", kTopic));
        // No CloseLink in between: SetLink itself must end the conversation with the first server.
        ASSERT_TRUE(c.SetLink(L"ZbSecond", kTopic));
        EXPECT_EQ(c.DdeService(), L"ZbSecond");
        EXPECT_TRUE(zbtest::WaitUntil([&] { return first.Disconnects() == 1; }, 5000));
        EXPECT_EQ(second.Disconnects(), 0);
        // A failed SetLink also ends the one before it.
        EXPECT_FALSE(c.SetLink(L"ZbNobodyHere", kTopic));
        EXPECT_TRUE(zbtest::WaitUntil([&] { return second.Disconnects() == 1; }, 5000));
        // Left open on purpose, so that leaving the block makes the destructor end it while the
        // server still runs.
        ASSERT_TRUE(c.SetLink(L"ZbFirst", kTopic));
    }
    // The first server counts 2: one disconnect from the switch to the second server, one from the
    // destructor.
    EXPECT_TRUE(zbtest::WaitUntil([&] { return first.Disconnects() == 2; }, 5000))
        << "the destructor ends the conversation";
}
