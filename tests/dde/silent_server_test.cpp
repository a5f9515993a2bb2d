// Servers that accept and then do not answer: silence, a crash, a shutdown.
#include <gtest/gtest.h>

#include <string>

#include "dde_test_util.h"
#include "fake_browser.h"

using namespace ddetest;
using zbtest::FakeBrowser;
using zbtest::FakeMode;

namespace {

// Links, and the request comes back empty-handed.
void ExpectLinkedWithoutReply(TDdeClientConv& c, const std::wstring& service) {
    ASSERT_TRUE(c.SetLink(service, kTopic));
    EXPECT_EQ(c.RequestData(kItem), nullptr);
    c.CloseLink();
    EXPECT_TRUE(IsClosed(c));
}

}  // namespace

TEST(DdeSilentServer, NeverAnswersThenTheTimeOutGivesNull) {
    ShortTimeout timeout(1000);
    FakeBrowser server(Serving(L"ZbSilent", FakeMode::Never));
    ASSERT_TRUE(server.Started()) << testing::PrintToString(server.Error());
    TDdeClientConv c(nullptr);
    ExpectLinkedWithoutReply(c, L"ZbSilent");
    EXPECT_EQ(server.Requests(), 1);

    // Nothing of the timed-out conversation stands in the way of the next one.
    ASSERT_TRUE(server.SetMode(FakeMode::Answer));
    Reply r = Exchange(c, L"ZbSilent");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r.get(), "\"http://www.example.com/\",\"Example\",\"\"");
}

TEST(DdeSilentServer, ServerProcessEndsWhileTheRequestWaits) {
    ShortTimeout timeout(1000);
    {
        FakeBrowser server(Serving(L"ZbCrasher", FakeMode::ExitMidRequest));
        ASSERT_TRUE(server.Started()) << testing::PrintToString(server.Error());
        TDdeClientConv c(nullptr);
        ExpectLinkedWithoutReply(c, L"ZbCrasher");
        EXPECT_EQ(server.Requests(), 1);
        EXPECT_TRUE(server.Process().Wait(5000));
    }
    // A browser started again under the same name is reached again.
    FakeBrowser again(Serving(L"ZbCrasher", FakeMode::Answer));
    ASSERT_TRUE(again.Started()) << testing::PrintToString(again.Error());
    TDdeClientConv c(nullptr);
    Reply r = Exchange(c, L"ZbCrasher");
    EXPECT_NE(r, nullptr);
    EXPECT_TRUE(IsClosed(c));
}

TEST(DdeSilentServer, ServerShutsDownWhileTheRequestWaits) {
    // The server's terminate mid-request leaves this instance unable to reach
    // the same service again under Wine: the name is used by this case alone.
    FakeBrowser server(Serving(L"ZbQuitter", FakeMode::QuitMidRequest));
    ASSERT_TRUE(server.Started()) << testing::PrintToString(server.Error());
    TDdeClientConv c(nullptr);
    ExpectLinkedWithoutReply(c, L"ZbQuitter");
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_TRUE(server.Process().Wait(5000));
    EXPECT_EQ(server.Process().ExitCode(), 0u);
}
