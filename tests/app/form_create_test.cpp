// What the window shows once it has been created, and what it keeps.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "restore.h"

namespace {

TDateTime At(Word y, Word m, Word d, Word h = 12, Word n = 0, Word s = 0, Word ms = 0) {
    return EncodeDateTime(y, m, d, h, n, s, ms);
}

TEST(FormCreate, ShowsTodayAndZero) {
    FormFixture f(At(2012, 1, 5, 14, 30));
    EXPECT_EQ(f.DateText(), L"  05.01.2012");
    EXPECT_EQ(f.LedText(), L"00:00:00");
    EXPECT_EQ(f.Hint(), L"00:00:00");
    EXPECT_EQ(TForm1Access::Day(f.Form()), 5);
    EXPECT_EQ(TForm1Access::Min(f.Form()), 0.0);
    // One read for FDay and one for the date caption; the fixture stops the timer, so no tick adds
    // to them.
    EXPECT_EQ(f.ClockReads(), 2);
    // The placeholders of the form resource are gone from the windows too.
    wchar_t text[64];
    GetWindowTextW(f.Form().AdvSmoothPanel1->Handle(), text, 64);
    EXPECT_STREQ(text, L"  05.01.2012");
    GetWindowTextW(f.Form().AdvSmoothLedLabel1->Handle(), text, 64);
    EXPECT_STREQ(text, L"00:00:00");
}

// Built without the fixture, which would replace the conversation under test with its stub.
TEST(FormCreate, MakesItsOwnConversationClosed) {
    TForm1* form = new TForm1(Application);
    form->InitFromResource(L"TFORM1", TForm1::Published());
    form->Timer1->SetEnabled(false);
    TDdeClientConv* conv = TForm1Access::Client(*form);
    ASSERT_NE(conv, nullptr);
    // With no owner to free it, the conversation depends on FormDestroy.
    EXPECT_EQ(conv->Owner(), nullptr);
    EXPECT_TRUE(conv->DdeService().empty());
    EXPECT_TRUE(conv->DdeTopic().empty());
    EXPECT_EQ(conv->Conv(), nullptr);
    delete form;
}

TEST(FormCreate, DateCaptionIgnoresTheLocaleDateFormat) {
    // FormatSettings is shared by the whole process. The guard is declared before the fixture, so
    // the form is gone before the old settings return.
    const zbtest::ScopedRestore<TFormatSettings> restore(FormatSettings);
    // These separators differ from the expected dots and colons, so a caption that followed the
    // settings would fail.
    FormatSettings.DateSeparator = L'/';
    FormatSettings.ShortDateFormat = L"m/d/yyyy";
    FormatSettings.TimeSeparator = L'.';
    FormFixture f(At(2012, 1, 5));
    EXPECT_EQ(f.DateText(), L"  05.01.2012");
    EXPECT_EQ(f.Hint(), L"00:00:00");
}

TEST(FormCreate, MidnightBetweenTheTwoReads) {
    // The first value goes to FDay, the second to the caption. The clock then stays at the second,
    // so the tick below reads day 6 against a stored 5.
    FormFixture f(
        std::vector<TDateTime>{At(2012, 1, 5, 23, 59, 59, 999), At(2012, 1, 6, 0, 0, 0, 0)});
    EXPECT_EQ(TForm1Access::Day(f.Form()), 5);
    EXPECT_EQ(f.DateText(), L"  06.01.2012");
    // The first tick sees the new day and resets, which empties the hint.
    f.Tick();
    EXPECT_EQ(TForm1Access::Day(f.Form()), 6);
    EXPECT_EQ(f.DateText(), L"  06.01.2012");
    EXPECT_EQ(f.Hint(), L"");
    EXPECT_EQ(f.LedText(), L"00:00:00");
}

}  // namespace
