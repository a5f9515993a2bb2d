// What a request brings back: replies of all shapes, and no reply at all.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dde_test_util.h"
#include "fake_browser.h"

using namespace ddetest;
using zbtest::FakeBrowser;
using zbtest::FakeBrowserOptions;
using zbtest::FakeMode;

namespace {

// Tells a shared fake DDE server what to send back, requests it over a client conversation, then
// checks the returned buffer and whether the link is open or closed. One server lives from before
// the first test until after the last, so its mode, reply and request count carry over between
// tests. The test that switches it to no data therefore ends with it answering again, since the
// other test sets only the reply.
struct ReplyCase {
    const char* name;
    std::string bytes;
};

std::string HighBytes() {
    std::string s;
    // An int counter can pass 0xFF and end the loop after 128 bytes; an unsigned char would wrap
    // to 0 and never stop.
    for (int b = 0x80; b <= 0xFF; ++b) s += static_cast<char>(b);
    return s;
}

std::string Megabyte() {
    std::string s(1024 * 1024, '\0');
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>('a' + i % 26);
    return s;
}

class DdeReply : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FakeBrowserOptions o;
        o.service = L"ZbReplies";
        server = new FakeBrowser(o);
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(server->Started()) << testing::PrintToString(server->Error());
    }
    static FakeBrowser* server;
};
FakeBrowser* DdeReply::server = nullptr;

}  // namespace

TEST_F(DdeReply, BufferHoldsTheBytesThenOneZero) {
    const ReplyCase cases[] = {
        {"Firefox and Opera", "\"http://www.example.com/\",\"Ex\",\"\""},
        {"Internet Explorer", "\"http://www.example.com/\",\"Ex\""},
        // An empty text as a browser sends it: its terminating NUL alone.
        {"empty text", std::string(1, '\0')},
        {"embedded NUL", std::string("\"http://a/\"\0tail", 16)},
        {"bytes 0x80-0xFF", HighBytes()},
        {"1 MiB", Megabyte()},
    };
    for (const auto& rc : cases) {
        SCOPED_TRACE(rc.name);
        ASSERT_TRUE(server->SetReply(rc.bytes));
        TDdeClientConv c(nullptr);
        bool linked = false;
        Reply r = Exchange(c, L"ZbReplies", &linked);
        EXPECT_TRUE(linked);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(std::memcmp(r.get(), rc.bytes.data(), rc.bytes.size()), 0);
        // One past the payload: the embedded NUL case is 16 bytes long, so index 16 must be zero,
        // while strlen below gives 11.
        EXPECT_EQ(r.get()[rc.bytes.size()], '\0');
        EXPECT_EQ(std::strlen(r.get()), std::strlen(rc.bytes.c_str()))
            << "read as text it ends at the first NUL";
        EXPECT_TRUE(IsClosed(c));
    }
}

TEST_F(DdeReply, NoDataGivesNullOnAnOpenLink) {
    ASSERT_TRUE(server->SetMode(FakeMode::NoData));
    const long before = server->Requests();
    TDdeClientConv c(nullptr);
    ASSERT_TRUE(c.SetLink(L"ZbReplies", kTopic));
    EXPECT_EQ(c.RequestData(kItem), nullptr);
    // Counted from the value before, because both tests use the same server; exactly one more
    // means the request was not repeated.
    EXPECT_EQ(server->Requests(), before + 1);
    EXPECT_NE(c.Conv(), nullptr) << "the link stays open until closed";
    c.CloseLink();
    EXPECT_TRUE(IsClosed(c));

    // The same object and server answer again afterwards.
    ASSERT_TRUE(server->Set(FakeMode::Answer, "\"http://again/\""));
    Reply r = Exchange(c, L"ZbReplies");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r.get(), "\"http://again/\"");
}
