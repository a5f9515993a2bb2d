// Every test here makes real windows: without a display they fail, with this reason.
#include <gtest/gtest.h>
#include <windows.h>

namespace {

class DisplayCheck : public ::testing::Environment {
public:
    void SetUp() override {
        HWND w = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                 nullptr);
        if (w) DestroyWindow(w);
        ASSERT_NE(w, nullptr) << "cannot create a window (error " << GetLastError()
                              << "): the tray tests need a display; run them under xvfb-run";
    }
};

::testing::Environment* const gDisplayCheck = ::testing::AddGlobalTestEnvironment(new DisplayCheck);

}  // namespace
