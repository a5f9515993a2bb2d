// The smooth controls as components: loaded from a form stream, shown in real
// windows, their window texts and repaints.
#include <gtest/gtest.h>

#include "dib.h"
#include "restore.h"
#include "smooth/draw_led.h"
#include "smooth_form.h"

namespace {

// For a window of this process GetWindowTextW sends WM_GETTEXT, so this is the control's own
// answer. Text beyond 255 characters is cut.
std::wstring TextOf(HWND w) {
    wchar_t text[256] = {};
    GetWindowTextW(w, text, 256);
    return text;
}

std::wstring ClassOf(HWND w) {
    wchar_t name[256] = {};
    GetClassNameW(w, name, 256);
    return name;
}

// This only asks: the update region stays as it is, and the FALSE keeps the background from being
// erased.
bool NeedsPaint(HWND w) { return GetUpdateRect(w, nullptr, FALSE) != FALSE; }

class SmoothComponents : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the three
    // pointers without checking them again.
    void SetUp() override {
        ASSERT_NE(GetDesktopWindow(), nullptr);
        ASSERT_GT(GetSystemMetrics(SM_CXSCREEN), 0) << "no display: run under xvfb-run";
        form = LoadSmoothForm();
        panel = form->AdvSmoothPanel1;
        led = form->AdvSmoothLedLabel1;
        label = form->AdvSmoothLabel1;
        ASSERT_TRUE(panel && led && label);
    }
    // Shown and fully painted, so that only what changes afterwards needs painting.
    void ShowPainted() {
        form->Show();
        // UpdateWindow sends WM_PAINT straight to a window that needs it, here the panel before
        // its children; the pump then handles what is still queued.
        for (HWND w : {form->Handle(), panel->Handle(), led->Handle(), label->Handle()})
            UpdateWindow(w);
        PumpMessages();
        for (HWND w : {panel->Handle(), led->Handle(), label->Handle()})
            ASSERT_FALSE(NeedsPaint(w));
    }

    std::unique_ptr<TSmoothTestForm> form;
    // These three are borrowed from the form and are not freed here.
    TAdvSmoothPanel* panel = nullptr;
    TAdvSmoothLedLabel* led = nullptr;
    TAdvSmoothLabel* label = nullptr;
    // Saved before SetUp runs and put back when the fixture ends, so a test may change the global
    // separator.
    zbtest::ScopedRestore<wchar_t> separator{FormatSettings.TimeSeparator};
};

TEST_F(SmoothComponents, SettingsFromTheFormStream) {
    EXPECT_EQ(panel->Fill.Rounding, 10);
    EXPECT_EQ(panel->Fill.ShadowOffset, 10);
    // A COLORREF keeps blue in its high byte: 16773863 is 0xFFF2E7, so red 231, green 242, blue
    // 255.
    EXPECT_EQ(panel->Fill.ColorMirrorTo, 16773863);
    EXPECT_EQ(panel->Fill.ShadowColor, clGray);
    EXPECT_EQ(panel->Caption.Font.Height(), -16);
    EXPECT_EQ(panel->Caption.Location, plTopLeft);
    EXPECT_EQ(panel->Version(), L"1.5.0.0");
    EXPECT_TRUE(panel->Transparent());
    EXPECT_EQ(panel->Anchors(), akLeft | akTop | akRight | akBottom);
    EXPECT_EQ(led->Parent(), panel);
    EXPECT_EQ(led->Caption.ValueType(), vtDateTime);
    EXPECT_EQ(led->Caption.ColorOff, clSkyBlue);
    EXPECT_EQ(led->Caption.ColorOffOpacity, 40);
    EXPECT_EQ(led->Caption.HatchStyle, "HatchStyle90Percent");
    // The number format is kept although the clock shows times; it takes effect once the value
    // type is vtNormal.
    EXPECT_EQ(led->Caption.Format(), L"000.00");
    EXPECT_EQ(led->Fill.BorderColor, clNone);
    EXPECT_TRUE(led->Transparent());
    EXPECT_EQ(label->Caption.Text(), L"by the Zembrot authors");
    EXPECT_EQ(label->Caption.Location, plCenterCenter);
    EXPECT_EQ(label->CaptionShadow.Font.Height(), -27);
    EXPECT_FALSE(label->CaptionShadowVisible());
    EXPECT_EQ(label->Parent(), panel);
}

TEST_F(SmoothComponents, WindowsCarryTheirClassAndTheTextShown) {
    EXPECT_EQ(ClassOf(panel->Handle()), L"TAdvSmoothPanel");
    EXPECT_EQ(ClassOf(led->Handle()), L"TAdvSmoothLedLabel");
    EXPECT_EQ(ClassOf(label->Handle()), L"TAdvSmoothLabel");
    EXPECT_EQ(TextOf(panel->Handle()), L"AdvSmoothPanel1");
    // The fraction 0.87251409722 of 86400 seconds is about 75385.2, which is 20:56:25; the day
    // number and the rest of the second do not show.
    EXPECT_EQ(TextOf(led->Handle()), L"20:56:25");  // the stored 40798.87251409722
    EXPECT_EQ(TextOf(label->Handle()), L"by the Zembrot authors");

    struct Case {
        TDateTime value;
        const wchar_t* text;
    };
    // Whole days are dropped, so 40000 + 2/24 reads 02:00:00. Fractions such as 1/24 are not exact
    // in binary, so plain cutting off could come out a second early. 23/24 plus 3599/86400 is
    // 86399 seconds, the last second of a day.
    const Case cases[] = {{0, L"00:00:00"},
                          {1.0 / 24, L"01:00:00"},
                          {0.5 + 1.0 / 86400, L"12:00:01"},
                          {23.0 / 24 + 3599.0 / 86400, L"23:59:59"},
                          {40000 + 2.0 / 24, L"02:00:00"}};
    for (const Case& c : cases) {
        led->Caption.SetTimeValue(c.value);
        EXPECT_EQ(led->Caption.TimeValue(), c.value);
        EXPECT_EQ(TextOf(led->Handle()), c.text) << c.value;
        EXPECT_EQ(led->Text(), c.text);
    }
    panel->Caption.SetText(L"  24.12.2024");
    EXPECT_EQ(panel->Caption.Text(), L"  24.12.2024");
    EXPECT_EQ(TextOf(panel->Handle()), L"  24.12.2024");
}

TEST_F(SmoothComponents, TheLocaleTimeSeparatorShowsAndStillDrawsDots) {
    // Changed after the form was loaded: the separator is looked up when the text is made, not
    // kept from loading.
    FormatSettings.TimeSeparator = L'.';
    led->Caption.SetTimeValue(0);
    EXPECT_EQ(TextOf(led->Handle()), L"00.00.00");
    led->Caption.SetTimeValue(1.0 / 24);
    EXPECT_EQ(TextOf(led->Handle()), L"01.00.00");
    // With false as the last argument a dot is laid out like a colon: two separators of two dots
    // each give 4, beside the six figures.
    const smooth::TLedLayout layout =
        smooth::LayoutLed(Gdiplus::RectF(0, 0, 343, 89), led->Text(), false);
    EXPECT_EQ(layout.Figures.size(), 6u);
    EXPECT_EQ(layout.Dots.size(), 4u);
}

TEST_F(SmoothComponents, ANumberShowsWithTheDigitsOfItsFormat) {
    led->Caption.SetValueType(vtNormal);
    struct Case {
        const wchar_t* format;
        double value;
        const wchar_t* text;
    };
    // The format sets the decimals and the least width, filled with zeros; larger numbers grow
    // past it, as 1234.567 gives 1234.57. The minus of a value below zero comes on top of that
    // width: -1.5 gives -001.50. Negative zero is not below zero, so its sign takes one of the six
    // places: -00.00. Ties go to the even digit, 2.5 to 2 and 9.5 to 10.
    const Case cases[] = {
        {L"000.00", 0, L"000.00"},
        {L"000.00", 3.14159, L"003.14"},
        {L"000.00", -1.5, L"-001.50"},
        {L"000.00", 1234.567, L"1234.57"},
        {L"000.00", 0.125, L"000.12"},
        {L"000.00", 0.375, L"000.38"},
        {L"000.00", -0.001, L"-000.00"},
        {L"000.00", -0.0, L"-00.00"},
        {L"0", 2.5, L"2"},
        {L"0", 9.5, L"10"},
        {L"00", -7, L"-07"},
        {L"0.000", 1e-300, L"0.000"},
        {L"0.00", 1e21, L"1000000000000000000000.00"},
        {L"0", 1e64, L"10000000000000000213204190094543968723012578712679649467743338496"}};
    for (const Case& c : cases) {
        led->Caption.SetFormat(c.format);
        led->Caption.SetValue(c.value);
        EXPECT_EQ(TextOf(led->Handle()), c.text) << c.format << " " << c.value;
    }
}

TEST_F(SmoothComponents, OnlyAChangedValueRepaintsAndOnlyItsControl) {
    led->Caption.SetTimeValue(0);
    panel->Caption.SetText(L"  24.12.2024");
    ShowPainted();

    // Setting what is already there must leave both windows valid. Without ShowPainted before it,
    // a paint still pending from loading would be mistaken for a new one.
    led->Caption.SetTimeValue(0);
    panel->Caption.SetText(L"  24.12.2024");
    EXPECT_FALSE(NeedsPaint(led->Handle()));
    EXPECT_FALSE(NeedsPaint(panel->Handle()));

    // One second is the smallest step that changes the text.
    led->Caption.SetTimeValue(1.0 / 86400);
    EXPECT_EQ(TextOf(led->Handle()), L"00:00:01");
    EXPECT_TRUE(NeedsPaint(led->Handle()));
    EXPECT_FALSE(NeedsPaint(panel->Handle()));
    EXPECT_FALSE(NeedsPaint(label->Handle()));
    PumpMessages();
    EXPECT_FALSE(NeedsPaint(led->Handle()));

    // The panel repaints (and with it the transparent children that show it).
    panel->Caption.SetText(L"  25.12.2024");
    EXPECT_TRUE(NeedsPaint(panel->Handle()));
}

TEST_F(SmoothComponents, TheClockPaintsOverThePanelInItsWindow) {
    led->Caption.SetTimeValue(0);
    ShowPainted();
    // What the clock's window shows: its figures over the panel's fill behind it.
    TDib dib(343, 89, RGB(0, 0, 0));
    HDC screen = GetDC(led->Handle());
    ASSERT_TRUE(BitBlt(dib.DC(), 0, 0, 343, 89, screen, 0, 0, SRCCOPY));
    ReleaseDC(led->Handle(), screen);
    const smooth::TLedLayout layout =
        smooth::LayoutLed(Gdiplus::RectF(0, 0, 343, 89), L"00:00:00", false);
    const Gdiplus::PointF top = layout.Figures[0].Centers[smooth::segTop];
    const TRgb lit = dib.At(static_cast<int>(top.X), static_cast<int>(top.Y));
    // Near the top the figures are about (255,128,64), while the panel behind has blue near 245,
    // so a low blue shows that the clock painted over it.
    EXPECT_GT(lit.r, 235) << ToString(lit);
    EXPECT_LT(lit.b, 80) << ToString(lit);
    // The clock's corners: the panel's upper half at its row 33, the lower at row 119.
    EXPECT_LE(Distance(dib.At(1, 1), TRgb{219, 231, 245}), 6) << ToString(dib.At(1, 1));
    EXPECT_LE(Distance(dib.At(341, 87), TRgb{213, 228, 245}), 6) << ToString(dib.At(341, 87));
}

TEST(SmoothStream, UnknownIdentsAreReadErrors) {
    // Three rows use idents that do not exist, the fourth a string where a number belongs. Each
    // must end in an EReadError naming the component, so that the bad entry can be found in the
    // form.
    for (const char* line : {"    Fill.GradientType = gtBogus", "    Caption.Location = plNowhere",
                             "    Fill.RoundingType = rtSome", "    Fill.Rounding = 'ten'"}) {
        try {
            LoadSmoothForm(line);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const EReadError& e) {
            EXPECT_NE(e.Message().find(L"AdvSmoothPanel1"), std::wstring::npos) << line;
        }
    }
}

}  // namespace

namespace {

TEST(SmoothLedCaption, NumbersInTheirFormatAndTimesInTheirs) {
    TAdvSmoothLedLabelCaption caption;
    int shown = 0;
    // Counts the notifications without needing a window.
    caption.OnValueChange = [&] { ++shown; };
    caption.SetFormat(L"000.00");
    struct Case {
        double value;
        const wchar_t* text;
    };
    for (const Case& c : {Case{0, L"000.00"}, Case{3.14159, L"003.14"}, Case{1234.5, L"1234.50"},
                          Case{-2.5, L"-002.50"}}) {
        caption.SetValue(c.value);
        EXPECT_EQ(caption.DisplayText(), c.text) << c.value;
    }
    // A time value shows only once the clock shows times.
    const int before = shown;
    // The 0.25 is kept all the same: the switch of type below brings it up as 06:00:00, a quarter
    // of a day.
    caption.SetTimeValue(0.25);
    EXPECT_EQ(shown, before);
    caption.SetValueType(vtDateTime);
    EXPECT_EQ(caption.DisplayText(), L"06:00:00");
    // In a time a dot separates the parts, so the style must not treat it as a decimal point.
    EXPECT_EQ(caption.Style().DecimalPoint, false);
}

}  // namespace
