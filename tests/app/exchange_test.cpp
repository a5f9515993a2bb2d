// The DDE exchange and the address query, over a conversation the test controls.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "form_fixture.h"
#include "rtl/sysstr.h"

namespace {

struct Exchange : ::testing::Test {
    FormFixture f{EncodeDate(2012, 1, 5)};
    // A non-null marker that is never dereferenced: it tells a reply place that was not written
    // from one that was set to null.
    char* const untouched = reinterpret_cast<char*>(0x1);
};

TEST_F(Exchange, NoConversationLeavesTheReplyPlace) {
    f.Conv().accept = false;
    char* reply = untouched;
    EXPECT_FALSE(TForm1Access::Exchange(f.Form(), "Firefox", reply));
    EXPECT_EQ(reply, untouched);
    // A refused link must not be asked for data, yet it is still closed once.
    EXPECT_EQ(f.Conv().requests, 0);
    EXPECT_EQ(f.Conv().closes, 1);
}

TEST_F(Exchange, NoDataGivesTrueAndNull) {
    char* reply = untouched;
    // The stub has no reply function here, so its request returns null and that null overwrites
    // the marker.
    EXPECT_TRUE(TForm1Access::Exchange(f.Form(), "Firefox", reply));
    EXPECT_EQ(reply, nullptr);
    EXPECT_EQ(f.Conv().closes, 1);
}

TEST_F(Exchange, OurExceptionIsDroppedAfterTheClose) {
    f.Conv().reply = []() -> char* { throw EDdeError(L"request failed"); };
    char* reply = untouched;
    bool result = false;
    EXPECT_NO_THROW(result = TForm1Access::Exchange(f.Form(), "Firefox", reply));
    // Result was set before the request threw, and dropping the exception does not take it back.
    EXPECT_TRUE(result) << "the link had opened";
    EXPECT_EQ(reply, untouched);
    EXPECT_EQ(f.Conv().closes, 1);
}

TEST_F(Exchange, AnyOtherObjectPassesOnAfterTheClose) {
    // std::runtime_error is not an Exception, so only the inner handler sees it: it closes the
    // link and throws it on.
    f.Conv().reply = []() -> char* { throw std::runtime_error("other"); };
    char* reply = untouched;
    EXPECT_THROW(TForm1Access::Exchange(f.Form(), "Firefox", reply), std::runtime_error);
    EXPECT_EQ(f.Conv().closes, 1);
}

TEST_F(Exchange, AddressIsTheBytesBeforeTheFirstNul) {
    struct Case {
        std::string reply;
        std::string url;
    };
    // The explicit length 16 keeps the bytes after the NUL: 11 for the quoted address, 1 for the
    // NUL and 4 for the tail. The last case shows that bytes above 0x7F arrive unconverted.
    const Case cases[] = {
        {"\"http://www.youtube.com/\",\"YouTube\",\"\"",
         "\"http://www.youtube.com/\",\"YouTube\",\"\""},
        {std::string("\"http://a/\"\0tail", 16), "\"http://a/\""},
        {"", ""},
        {"\"http://\xE9t\xE9.example/\xFF\"", "\"http://\xE9t\xE9.example/\xFF\""},
    };
    for (const Case& c : cases) {
        f.Conv().reply = [&c] { return MakeReply(c.reply); };
        // A non-empty start value shows that an empty reply, unlike a null one, does replace the
        // address.
        std::string url = "previous";
        TForm1Access::GetURL(f.Form(), L"Firefox", url);
        EXPECT_EQ(url, c.url);
    }
}

TEST_F(Exchange, NoReplyKeepsTheAddress) {
    std::string url = "kept";
    // Both ways to a null reply are tried: first a link without data, then a refused link.
    TForm1Access::GetURL(f.Form(), L"Firefox", url);
    EXPECT_EQ(url, "kept");
    f.Conv().accept = false;
    TForm1Access::GetURL(f.Form(), L"Opera", url);
    EXPECT_EQ(url, "kept");
    ASSERT_EQ(f.Conv().services.size(), 2u);
    EXPECT_EQ(f.Conv().services[1], L"Opera");
}

}  // namespace
