// Double-clicking the footer's web address opens it through the shell, and
// nothing else does. A recorder registered as the web-address handler of this
// Wine prefix stands in for the browser.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "input.h"
#include "process.h"
#include "ui.h"
#include "zembrot_app.h"

using namespace zbtest;

namespace {

const wchar_t* const kHandlerKey = L"Software\\Classes\\http\\shell\\open\\command";

class FooterLink : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        FLog = std::wstring(temp) + L"zembrot-url-log.txt";
        DeleteFileW(FLog.c_str());
        SetEnvironmentVariableW(L"ZB_URL_LOG", FLog.c_str());
        FHadOld = ReadDefault(FOld);
        const std::wstring command = QuoteArg(Beside(L"url_recorder_gui.exe")) + L" \"%1\"";
        ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, kHandlerKey, nullptr, REG_SZ, command.c_str(),
                                  DWORD((command.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }
    void TearDown() override {
        if (FHadOld)
            RegSetKeyValueW(HKEY_LOCAL_MACHINE, kHandlerKey, nullptr, REG_SZ, FOld.c_str(),
                            DWORD((FOld.size() + 1) * sizeof(wchar_t)));
        else
            RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kHandlerKey, nullptr);
        DeleteFileW(FLog.c_str());
    }
    static bool ReadDefault(std::wstring& out) {
        wchar_t buf[1024];
        DWORD size = sizeof buf;
        if (RegGetValueW(HKEY_LOCAL_MACHINE, kHandlerKey, nullptr, RRF_RT_REG_SZ, nullptr, buf,
                         &size) != ERROR_SUCCESS)
            return false;
        out = buf;
        return true;
    }
    std::vector<std::string> Opened() const {
        std::ifstream in(std::string(FLog.begin(), FLog.end()));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    std::wstring FLog;
    std::wstring FOld;
    bool FHadOld = false;
};

TEST_F(FooterLink, ADoubleClickOpensTheAddressOnce) {
    ZembrotApp app;
    const HWND label = FindChildByText(app.Window(), L"www.example.com");
    ASSERT_NE(label, nullptr);
    const POINT p = CenterOf(label);
    ClickAt(p.x, p.y, Button::Left, 2);
    ASSERT_TRUE(WaitUntil([&] { return !Opened().empty(); }, 10000)) << "the shell was not reached";
    // A second open for the same double-click would come within the second.
    EXPECT_FALSE(WaitUntil([&] { return Opened().size() > 1; }, 1000));
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_NE(Opened()[0].find("www.example.com"), std::string::npos) << Opened()[0];
    // Each further double-click opens it again (a click elsewhere first, so that
    // it does not pair up with the clicks before).
    const POINT led = CenterOf(app.Led());
    ClickAt(led.x, led.y, Button::Left, 1);
    ClickAt(p.x, p.y, Button::Left, 2);
    EXPECT_TRUE(WaitUntil([&] { return Opened().size() == 2; }, 10000));
    EXPECT_TRUE(app.Close());
}

TEST_F(FooterLink, NothingElseOpensIt) {
    ZembrotApp app;
    const HWND label = FindChildByText(app.Window(), L"www.example.com");
    const HWND credit = FindChildByText(app.Window(), L"by the Zembrot authors");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(credit, nullptr);
    const POINT l = CenterOf(label);
    const POINT c = CenterOf(credit);
    const POINT led = CenterOf(app.Led());
    // Each click lands somewhere else than the one before, so none of them pairs
    // up with its neighbour into a double-click of the left button on the label.
    ClickAt(l.x, l.y, Button::Left, 1);
    ClickAt(c.x, c.y, Button::Left, 2);
    ClickAt(l.x, l.y, Button::Right, 2);
    ClickAt(led.x, led.y, Button::Left, 2);
    ClickAt(l.x, l.y, Button::Middle, 2);
    ClickAt(led.x, led.y, Button::Left, 1);
    // Last, one that does open it: an open for any click before it would have
    // come before its own, or within the second after it.
    ClickAt(l.x, l.y, Button::Left, 2);
    ASSERT_TRUE(WaitUntil([&] { return !Opened().empty(); }, 10000)) << "the shell was not reached";
    EXPECT_FALSE(WaitUntil([&] { return Opened().size() > 1; }, 1000));
    EXPECT_EQ(Opened().size(), 1u) << Opened().front();
    EXPECT_TRUE(app.Close());
}

}  // namespace
