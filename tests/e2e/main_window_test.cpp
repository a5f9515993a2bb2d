// The window as the user and a screen reader see it, in the real program.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ui.h"
#include "zembrot_app.h"

using namespace zbtest;

namespace {

// Starts the real program afresh in each test and examines its main window from outside, through
// Win32 calls on its handle and the texts of its children. No input is sent and no fake browser is
// started, so the clock is expected to read zero. Each test finishes by calling Close and checking
// its result.
TEST(MainWindow, FrameSizeAndTranslucency) {
    ZembrotApp app;
    const HWND w = app.Window();
    const LONG style = GetWindowLongW(w, GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME) << "no sizing frame";
    RECT client;
    GetClientRect(w, &client);
    // A client rectangle starts at 0,0, so right and bottom are its width and height.
    EXPECT_EQ(client.right, 399);
    EXPECT_EQ(client.bottom, 174);
    EXPECT_TRUE(GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_LAYERED);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(w, nullptr, &alpha, &flags));
    // 240 of 255 is about 94 % opaque, and it takes effect only with LWA_ALPHA set.
    EXPECT_EQ(alpha, 240);
    EXPECT_TRUE(flags & LWA_ALPHA);
    EXPECT_TRUE(app.Close());
}

TEST(MainWindow, ChildTextsRightAfterStart) {
    ZembrotApp app;
    const std::wstring date = L"  " + TodayDotted();
    EXPECT_NE(FindChildByText(app.Window(), date), nullptr) << "the date caption";
    ASSERT_NE(app.Led(), nullptr);
    EXPECT_EQ(WindowText(app.Led()), L"00:00:00");
    EXPECT_NE(FindChildByText(app.Window(), L"www.example.com"), nullptr);
    EXPECT_NE(FindChildByText(app.Window(), L"by the Zembrot authors"), nullptr);
    EXPECT_EQ(FindChildByText(app.Window(), L"AdvSmoothPanel1"), nullptr) << "placeholder shown";
    EXPECT_TRUE(app.Close());
}

TEST(MainWindow, ClosingEndsTheProgram) {
    ZembrotApp app;
    EXPECT_TRUE(app.Close());
}

}  // namespace
