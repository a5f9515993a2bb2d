// The watched-site rule: a watched host must begin within the first nine characters.
#include <gtest/gtest.h>

#include "restore.h"
#include "rtl/sysstr.h"
#include "unit_zembrot.h"

namespace {

// Checks the URL rule with a table of replies and their expected verdicts, then checks that
// positions are counted in UTF-16 units after conversion from the ANSI code page. Positions start
// at 1, and for each host only its first occurrence is considered.
struct Case {
    const char* url;
    bool watched;
    const char* why;
};

const Case kCases[] = {
    {"www.youtube.com", true, "host at position 1"},
    {"\"http://www.youtube.com/watch\",\"Video\",\"\"", true, "host at position 9 after the quote"},
    {"\"https://www.youtube.com/\",\"Video\"", false, "https puts the host at position 10"},
    {"12345678www.facebook.com", true, "position 9"},
    {"123456789www.facebook.com", false, "position 10"},
    {"\"http://WWW.YOUTUBE.COM/\"", false, "upper case does not match"},
    {"\"http://www.YouTube.com/\"", false, "one capital is enough to miss"},
    {"\"http://www.facebook.com/\",\"Facebook\"", true, "the second host alone counts"},
    {"\"https://x/?www.youtube.com\",\"www.youtube.com\"", false,
     "only the first occurrence counts"},
    {"\"http://www.youtube.com/?www.youtube.com\"", true, "a later occurrence changes nothing"},
    {"\"https://www.youtube.com\" www.facebook.com", false, "both only after the window"},
    {"\"https://www.youtube.com\",www.facebook.com", false, "second host far out"},
    {"\"http://www.youtube.com.evil/\"", true, "a longer host name still begins with it"},
    {"\"http://youtube.com/\"", false, "without the www. prefix"},
    {"\"http://m.youtube.com/\"", false, "another subdomain"},
    {"", false, "empty"},
    {"www.youtube.co", false, "shorter than the host"},
};

TEST(IsWatchedSite, Table) {
    for (const Case& c : kCases) {
        EXPECT_EQ(IsWatchedSite(c.url), c.watched) << c.why << ": " << c.url;
    }
}

TEST(IsWatchedSite, PositionsCountUtf16UnitsNotBytes) {
    // Code page 932 makes each pair 82 A0 one character; in a single-byte code page the same bytes
    // would be 16 units and the host would begin at 17.
    const zbtest::ScopedRestore<unsigned> codePage(AnsiCodePage, 932);
    // Eight double-byte characters (16 bytes) stand before the host: it begins at
    // UTF-16 position 9 although its first byte is byte 17.
    std::string url;
    for (int i = 0; i < 8; ++i) url += "\x82\xA0";
    EXPECT_TRUE(IsWatchedSite(url + "www.youtube.com"));
    // One more character moves the host from 9 to 10, just outside.
    EXPECT_FALSE(IsWatchedSite(url + "xwww.youtube.com"));
}

}  // namespace
