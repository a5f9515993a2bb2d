// The form's window as the stored settings make it: frame, size, opacity, texts, layout.
#include <gtest/gtest.h>

#include "window_test_form.h"

namespace {

// Loads the test form with varied settings and screen densities, then asks both the component and
// its real window for the outcome. A test hands a TFormRecord to a TestFormHolder, which loads the
// form and makes its window, and then reads the result through operator-> or the window's handle.
// Order matters: a forced density has to be in place before the holder is built, and the record
// has to outlive the form, whose handlers write to it until it is destroyed.
DWORD Style(HWND h) { return static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE)); }
DWORD ExStyle(HWND h) { return static_cast<DWORD>(GetWindowLongPtrW(h, GWL_EXSTYLE)); }

// The buffer starts zeroed, so a call that copies nothing gives an empty string; a text of more
// than 255 characters comes back cut.
std::wstring Text(HWND h) {
    wchar_t buf[256] = {};
    GetWindowTextW(h, buf, 256);
    return buf;
}

std::wstring ClassOf(HWND h) {
    wchar_t buf[256] = {};
    GetClassNameW(h, buf, 256);
    return buf;
}

// Forces the density while the object lives; the destructor hands over 0 even when a failed
// ASSERT_ leaves the test early. Declared ahead of the form, it covers the loading and ends only
// after the form is freed, as locals are destroyed in reverse order.
struct PpiScope {
    explicit PpiScope(int ppi) { TScreen::SetPixelsPerInchForTesting(ppi); }
    ~PpiScope() { TScreen::SetPixelsPerInchForTesting(0); }
};

TEST(WindowForm, FrameSizeOpacityAndTexts) {
    RequireDisplay();
    PpiScope ppi(96);
    TFormRecord record;
    TestFormHolder form(record);
    HWND h = form->Handle();

    const DWORD style = Style(h);
    EXPECT_EQ(style & WS_CHILD, 0u);
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared; a test for
    // non-zero would also pass for a plain border.
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_NE(style & WS_SYSMENU, 0u);
    EXPECT_NE(style & WS_MINIMIZEBOX, 0u);
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0u) << "no maximise box without biMaximize";
    EXPECT_EQ(style & WS_THICKFRAME, 0u) << "bsSingle: no sizing frame";
    EXPECT_NE(style & WS_CLIPCHILDREN, 0u);

    ASSERT_NE(ExStyle(h) & WS_EX_LAYERED, 0u);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(h, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 240);
    EXPECT_NE(flags & LWA_ALPHA, 0u);

    RECT client;
    GetClientRect(h, &client);
    EXPECT_EQ(client.right, 399);
    EXPECT_EQ(client.bottom, 174);
    EXPECT_EQ(form->ClientWidth(), 399);
    EXPECT_EQ(form->ClientHeight(), 174);

    EXPECT_EQ(Text(h), L"Zembrot test");
    EXPECT_EQ(ClassOf(h), L"TTestForm");
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_FALSE(IsWindowVisible(h)) << "a form shows only when asked";

    // Children: windows inside windows, clipped, the label's text its window text.
    HWND label = form->Label1->Handle();
    EXPECT_EQ(GetParent(label), form->Panel1->Handle());
    EXPECT_EQ(GetParent(form->Panel1->Handle()), h);
    EXPECT_EQ(ClassOf(label), L"TLabel");
    EXPECT_EQ(Text(label), L"www.example.com");
    EXPECT_NE(Style(label) & WS_CHILD, 0u);
    EXPECT_NE(Style(label) & WS_CLIPSIBLINGS, 0u);
    EXPECT_NE(Style(form->Panel1->Handle()) & WS_CLIPCHILDREN, 0u);
    // Windows sends WM_LBUTTONDBLCLK only to windows whose class has CS_DBLCLKS; without it the
    // label's OnDblClick would have no message to start from.
    EXPECT_NE(GetClassLongW(label, GCL_STYLE) & CS_DBLCLKS, 0u);

    // AutoSize: the size of the text in bold Tahoma -11 (88 by 13 on Windows).
    const SIZE text = TextExtent(L"www.example.com", -11, true);
    EXPECT_EQ(form->Label1->Width(), text.cx);
    EXPECT_EQ(form->Label1->Height(), text.cy);
    RECT lr;
    GetWindowRect(label, &lr);
    // GetWindowRect answers in screen coordinates; mapping the rectangle as two points into the
    // panel's client area gives the place relative to the parent, as Left and Top mean it.
    MapWindowPoints(HWND_DESKTOP, form->Panel1->Handle(), reinterpret_cast<POINT*>(&lr), 2);
    EXPECT_EQ(lr.left, 273);
    EXPECT_EQ(lr.top, 134);
    EXPECT_EQ(lr.right - lr.left, text.cx);
    EXPECT_EQ(lr.bottom - lr.top, text.cy);
    EXPECT_TRUE(form->Label1->Transparent());
    EXPECT_FALSE(form->Label1->ParentFont());
    EXPECT_EQ(form->Label1->Font().Style(), fsBold);
    EXPECT_EQ(form->Label1->Cursor(), crHandPoint);
    // The panel took the form's font.
    EXPECT_TRUE(form->Panel1->ParentFont());
    EXPECT_EQ(form->Panel1->Font().Height(), -11);
    EXPECT_EQ(form->Bevel1->Shape(), bsTopLine);
    EXPECT_EQ(form->Bevel1->Style(), bsLowered);

    // Setters reach the windows at once.
    form->Label1->SetText(L"www.example.org/x");
    EXPECT_EQ(Text(label), L"www.example.org/x");
    EXPECT_EQ(form->Label1->Width(), TextExtent(L"www.example.org/x", -11, true).cx);
    form->SetText(L"Renamed");
    EXPECT_EQ(Text(h), L"Renamed");
}

TEST(WindowForm, BorderStylesAndIcons) {
    RequireDisplay();
    // A case names only what it changes; the rest stays as stored. The second keeps bsSingle, so
    // WS_THICKFRAME must be missing. The last two keep biSystemMenu and biMinimize, yet bsNone
    // must drop the system menu and bsDialog the minimise box: the border style overrules the
    // icons.
    struct Case {
        const char* settings;
        DWORD present, absent;
    } cases[] = {
        {"  BorderStyle = bsSizeable\n  BorderIcons = [biSystemMenu, biMinimize, biMaximize]\n",
         WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_SYSMENU, 0},
        {"  BorderIcons = [biSystemMenu]\n", WS_SYSMENU,
         WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME},
        {"  BorderIcons = []\n", WS_CAPTION, WS_SYSMENU | WS_MINIMIZEBOX},
        {"  BorderStyle = bsNone\n", WS_POPUP, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME},
        {"  BorderStyle = bsDialog\n", WS_CAPTION | WS_SYSMENU, WS_MINIMIZEBOX | WS_THICKFRAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        TFormRecord record;
        // Later settings win: these come after the stored frame.
        TestFormHolder form(record, c.settings);
        const DWORD style = Style(form->Handle());
        EXPECT_EQ(style & c.present, c.present);
        EXPECT_EQ(style & c.absent, 0u);
        RECT client;
        GetClientRect(form->Handle(), &client);
        // The stored size is that of the client area, so it holds for every frame; only the outer
        // window differs with the border.
        EXPECT_EQ(client.right, 399);
        EXPECT_EQ(client.bottom, 174);
    }
}

TEST(WindowForm, BadSettingsAreReadErrors) {
    RequireDisplay();
    const char* cases[] = {
        "  BorderStyle = bsRound\n",    "  AlphaBlendValue = 300\n", "  BorderIcons = [biClose]\n",
        "  Position = poSomewhere\n",   "  ClientWidth = 'wide'\n",  "  TextHeight = 0\n",
        "  Cursor = crNoSuchCursor\n",  "  Anchors = [akMiddle]\n",  "  Visible = 1\n",
        "  OnCreate = NoSuchHandler\n",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        TFormRecord record;
        // The constructor has to throw, so ADD_FAILURE is reached only when a bad value was
        // accepted. An exception of another type is not caught here and fails the test too.
        try {
            TestFormHolder form(record, c);
            ADD_FAILURE() << "accepted";
        } catch (const EReadError& e) {
            // Searching backwards from position 0 looks at the start alone: 0 means the message
            // begins with the prefix, anything else gives npos.
            EXPECT_EQ(e.Message().rfind(L"Error reading Form1.", 0), 0u)
                << std::string(e.Message().begin(), e.Message().end());
        }
        EXPECT_EQ(record.creates, 0);
    }
    // A timer with a broken interval, deeper in the tree.
    TFormRecord record;
    EXPECT_THROW(TestFormHolder(record, "", "    Interval = -5\n"), EReadError);
    EXPECT_THROW(TestFormHolder(record, "", "    Interval = 2147483648\n"), EReadError);
}

TEST(WindowForm, AnchoredPanelFollowsTheClientArea) {
    RequireDisplay();
    PpiScope ppi(96);
    TFormRecord record;
    TestFormHolder form(record);
    EXPECT_EQ(form->Panel1->Width(), 401) << "as stored: 6 pixels past the right edge";
    EXPECT_EQ(form->Panel1->Height(), 175);
    // The client area grows by 20 and 10. Anchored on all four sides, the panel keeps Left = 4 and
    // takes the whole difference: 401 + 20 = 421 and 175 + 10 = 185.
    form->SetClientSize(419, 184);
    EXPECT_EQ(form->Panel1->Left(), 4);
    EXPECT_EQ(form->Panel1->Width(), 421);
    EXPECT_EQ(form->Panel1->Height(), 185);
    RECT r;
    GetClientRect(form->Panel1->Handle(), &r);
    EXPECT_EQ(r.right, 421);
    // The label is anchored left and top: it stays where it is.
    EXPECT_EQ(form->Label1->Left(), 273);
    EXPECT_EQ(form->Label1->Top(), 134);
    // A size change that comes from outside, through the window.
    RECT wr;
    GetWindowRect(form->Handle(), &wr);
    // The frame keeps its thickness, so 20 and 10 off the outer size come off the client area as
    // well: 419 is 399 again. SetClientSize is not involved, so the form must learn of this from
    // its window.
    SetWindowPos(form->Handle(), nullptr, 0, 0, wr.right - wr.left - 20, wr.bottom - wr.top - 10,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(form->ClientWidth(), 399);
    EXPECT_EQ(form->Panel1->Width(), 401);
    EXPECT_EQ(form->Panel1->Height(), 175);
}

TEST(WindowForm, ScalesWithTheScreensPixelsPerInch) {
    RequireDisplay();
    PpiScope ppi(120);
    TFormRecord record;
    TestFormHolder form(record);
    // The font grows by 120/96; the layout by the new line height over 13.
    const int line = LineHeight(MulDiv(-11, 120, 96));
    // With a line still 13 high the ratio would be 1, and the layout checks below would pass for a
    // form that was never scaled.
    ASSERT_GT(line, 13);
    EXPECT_EQ(form->Font().Height(), MulDiv(-11, 120, 96));
    EXPECT_EQ(form->TextHeight(), line);
    EXPECT_EQ(form->PixelsPerInch(), 120);
    EXPECT_EQ(form->ClientWidth(), MulDiv(399, line, 13));
    EXPECT_EQ(form->ClientHeight(), MulDiv(174, line, 13));
    RECT client;
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, MulDiv(399, line, 13));
    EXPECT_EQ(client.bottom, MulDiv(174, line, 13));
    // Scaled once, not moved again by its anchors.
    EXPECT_EQ(form->Panel1->Left(), MulDiv(4, line, 13));
    EXPECT_EQ(form->Panel1->Width(), MulDiv(401, line, 13));
    EXPECT_EQ(form->Panel1->Height(), MulDiv(175, line, 13));
    EXPECT_EQ(form->Bevel1->Left(), MulDiv(18, line, 13));
    EXPECT_EQ(form->Bevel1->Top(), MulDiv(124, line, 13));
    EXPECT_EQ(form->Bevel1->Width(), MulDiv(343, line, 13));
    EXPECT_EQ(form->Label1->Left(), MulDiv(273, line, 13));
    EXPECT_EQ(form->Label1->Top(), MulDiv(134, line, 13));
    // The label's own font scales too, and its size follows the text.
    const int labelHeight = MulDiv(-11, line, 13);
    // The form's font goes by density, -11 * 120 / 96 = -13.75, rounded to -14; the label's goes
    // by the layout's ratio, so the two may differ.
    EXPECT_EQ(form->Label1->Font().Height(), labelHeight);
    EXPECT_EQ(form->Label1->Width(), TextExtent(L"www.example.com", labelHeight, true).cx);
    EXPECT_EQ(form->Panel1->Font().Height(), form->Font().Height()) << "ParentFont follows";
}

TEST(WindowForm, NotScaledAtTheStoredPixelsPerInchOrWhenScaledIsFalse) {
    RequireDisplay();
    {
        PpiScope ppi(96);
        TFormRecord record;
        TestFormHolder form(record);
        EXPECT_EQ(form->ClientWidth(), 399);
        EXPECT_EQ(form->Label1->Left(), 273);
    }
    {
        PpiScope ppi(144);
        TFormRecord record;
        // The density is one and a half times the stored 96, so only this setting can keep the
        // layout and the font at their stored size.
        TestFormHolder form(record, "  Scaled = False\n");
        EXPECT_EQ(form->ClientWidth(), 399);
        EXPECT_EQ(form->Font().Height(), -11);
        EXPECT_EQ(form->Label1->Left(), 273);
    }
}

TEST(WindowForm, OnDestroyRunsWhileTheComponentsExist) {
    RequireDisplay();
    TFormRecord record;
    // The handles are copied out because the form cannot be asked once the inner block has freed
    // it; IsWindow answers FALSE for a handle whose window is gone.
    HWND label = nullptr, window = nullptr;
    {
        TestFormHolder form(record);
        EXPECT_EQ(record.creates, 1);
        label = form->Label1->Handle();
        window = form->Handle();
        EXPECT_EQ(record.destroys, 0);
    }
    EXPECT_EQ(record.destroys, 1);
    EXPECT_TRUE(record.labelAliveAtDestroy);
    EXPECT_FALSE(IsWindow(label));
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
