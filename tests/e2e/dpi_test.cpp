// The real window on a screen of 120 pixels per inch: its layout grows with the
// height of a text line in its scaled font.
//
// Wine takes the screen's pixels per inch from HKCU\Control Panel\Desktop\LogPixels
// (REG_DWORD), falling back to HKEY_CURRENT_CONFIG\Software\Fonts\LogPixels. Each
// process reads it when it starts, so no restart of the Wine server is needed; the
// processes already running (this one, the desktop) keep their value.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui.h"
#include "zembrot_app.h"

using namespace zbtest;

namespace {

constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
constexpr wchar_t kLogPixels[] = L"LogPixels";

// A value under HKEY_CURRENT_USER set for a while; what was there before (or nothing,
// key included) comes back on Restore or at the latest in the destructor.
class TUserValue {
public:
    TUserValue(const wchar_t* key, const wchar_t* name, DWORD value) : FKeyName(key), FName(name) {
        DWORD disposition = 0;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                            nullptr, &FKey, &disposition) != ERROR_SUCCESS) {
            FKey = nullptr;
            return;
        }
        FCreatedKey = disposition == REG_CREATED_NEW_KEY;
        DWORD size = 0;
        if (RegQueryValueExW(FKey, name, nullptr, &FType, nullptr, &size) == ERROR_SUCCESS) {
            FOld.resize(size);
            FHad =
                RegQueryValueExW(FKey, name, nullptr, &FType, FOld.data(), &size) == ERROR_SUCCESS;
            FOld.resize(size);
        }
        FSet = RegSetValueExW(FKey, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                              sizeof value) == ERROR_SUCCESS;
    }
    ~TUserValue() { Restore(); }
    TUserValue(const TUserValue&) = delete;
    TUserValue& operator=(const TUserValue&) = delete;

    bool Set() const { return FSet; }
    void Restore() {
        if (!FKey) return;
        if (FHad)
            RegSetValueExW(FKey, FName.c_str(), 0, FType, FOld.data(),
                           static_cast<DWORD>(FOld.size()));
        else
            RegDeleteValueW(FKey, FName.c_str());
        RegCloseKey(FKey);
        FKey = nullptr;
        if (FCreatedKey) RegDeleteKeyW(HKEY_CURRENT_USER, FKeyName.c_str());
    }

private:
    std::wstring FKeyName, FName;
    HKEY FKey = nullptr;
    bool FCreatedKey = false, FHad = false, FSet = false;
    DWORD FType = REG_NONE;
    std::vector<BYTE> FOld;
};

// A child's rectangle in the client coordinates of the window.
RECT RectIn(HWND child, HWND window) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The size of a Tahoma text in pixels, as the screen lays it out.
SIZE TahomaText(int height, int weight, const std::wstring& text) {
    HDC screen = GetDC(nullptr);
    HFONT font =
        CreateFontW(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(screen, &tm);
    SIZE s{};
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &s);
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return {s.cx, tm.tmHeight};
}

class Dpi120 : public ::testing::Test {
protected:
    void SetUp() override {
        // The desktop process must be up before the value changes, or it would
        // start at 120 and keep that for the tests after this one.
        ASSERT_NE(GetDesktopWindow(), nullptr);
        FValue = std::make_unique<TUserValue>(kDesktopKey, kLogPixels, 120);
        ASSERT_TRUE(FValue->Set()) << "cannot write HKCU\\Control Panel\\Desktop\\LogPixels";
    }
    void TearDown() override { FValue.reset(); }
    std::unique_ptr<TUserValue> FValue;
};

TEST_F(Dpi120, LayoutScalesWithTheTextLine) {
    // What the form does: its font -11 at 96 becomes MulDiv(-11, 120, 96), and
    // everything scales by that font's line height over the stored 13.
    const int line = TahomaText(MulDiv(-11, 120, 96), FW_NORMAL, L"X").cy;
    ASSERT_GT(line, 13);
    auto scaled = [&](int v) { return MulDiv(v, line, 13); };
    {
        ZembrotApp app;
        const HWND w = app.Window();
        RECT client{};
        GetClientRect(w, &client);
        EXPECT_EQ(client.right, scaled(399));
        EXPECT_EQ(client.bottom, scaled(174));

        const HWND led = app.Led();
        ASSERT_NE(led, nullptr);
        const HWND panel = GetParent(led);
        const RECT p = RectIn(panel, w), l = RectIn(led, panel);
        EXPECT_EQ(p.left, scaled(4));
        EXPECT_EQ(p.top, scaled(4));
        EXPECT_EQ(p.right - p.left, scaled(401));
        EXPECT_EQ(p.bottom - p.top, scaled(175));
        EXPECT_EQ(l.left, scaled(18));
        EXPECT_EQ(l.top, scaled(32));
        EXPECT_EQ(l.right - l.left, scaled(343));
        EXPECT_EQ(l.bottom - l.top, scaled(89));

        // The footer label keeps its own bold font, scaled too, and sizes itself to it.
        const HWND footer = FindChildByText(w, L"www.example.com");
        ASSERT_NE(footer, nullptr);
        const RECT f = RectIn(footer, panel);
        const SIZE text = TahomaText(MulDiv(-11, line, 13), FW_BOLD, L"www.example.com");
        EXPECT_EQ(f.left, scaled(273));
        EXPECT_EQ(f.top, scaled(134));
        EXPECT_EQ(f.right - f.left, text.cx) << "not its bold font at the new size";
        EXPECT_EQ(f.bottom - f.top, text.cy);

        // The clock still shows zero, drawn across its new size: the top segments lit,
        // the middle ones not.
        EXPECT_EQ(WindowText(led), L"00:00:00");
        auto lit = [&](POINT pt) {
            const COLORREF c = ClientPixel(led, pt.x, pt.y);
            return GetRValue(c) >= 245 && GetGValue(c) <= 140 && GetBValue(c) <= 80;
        };
        ASSERT_TRUE(WaitUntil([&] { return lit(LedSegmentCenter(led, 0, 0)); }, 5000))
            << "clock not drawn";
        for (int figure = 0; figure < 6; ++figure) {
            EXPECT_TRUE(lit(LedSegmentCenter(led, figure, 0))) << "figure " << figure;
            EXPECT_TRUE(lit(LedSegmentCenter(led, figure, 3))) << "figure " << figure;
            EXPECT_FALSE(lit(LedSegmentCenter(led, figure, 6))) << "figure " << figure;
        }
        EXPECT_TRUE(app.Close());
    }

    // Put back, the next start is at 96 again.
    FValue->Restore();
    ZembrotApp again;
    RECT client{};
    GetClientRect(again.Window(), &client);
    EXPECT_EQ(client.right, 399);
    EXPECT_EQ(client.bottom, 174);
    EXPECT_TRUE(again.Close());
}

}  // namespace
