// The test form of the window tests and the helpers around it.
#include <gtest/gtest.h>

#include "pump.h"
#include "window_test_form.h"

// Builds the form that the window tests share and measures text for their expected values. The
// form text is parsed, written as a binary stream and read back into a TTestForm, whose published
// table ties the names in the text to fields and handlers. The handlers report into a TFormRecord
// that the constructor picks up from this static pointer, so it must be set before a form is made.
TFormRecord* TTestForm::NextRecord = nullptr;

TTestForm::TTestForm(TComponent* owner) : TForm(owner), Record(NextRecord) {}

// The name is ignored and the text is used without extras, so a form made through
// Application->CreateForm has the plain stored settings.
void TTestForm::InitFromResource(const std::wstring&, const TPublishedTable& table) {
    InitFromStream(WriteFormStream(ParseFormText(TestFormText())), table);
}

// The counts are written before either throw, so a test can see that the handler ran even when
// creation fails.
void TTestForm::FormCreate(TObject*) {
    ++Record->creates;
    Record->ticksSeenByCreate = Record->ticks;
    if (Record->throwInCreate) throw Exception(L"Cannot start the counter");
    if (Record->throwOtherInCreate) throw 42;
}

void TTestForm::FormDestroy(TObject*) {
    ++Record->destroys;
    Record->labelAliveAtDestroy = Label1 && Label1->HandleAllocated() && IsWindow(Label1->Handle());
}

// Both states are copied during the event, because they may have changed by the time a test looks
// at the record.
void TTestForm::Minimized(TObject*) {
    ++Record->minimizes;
    Record->minimizedAtMinimize = Application->Minimized();
    Record->iconicAtMinimize = HandleAllocated() && IsIconic(Handle());
}

// The extras are pasted in unchanged, so each line must bring its own line end. Those for the form
// follow its stored settings and precede the first child, where a repeated setting overrides the
// earlier one; those for the timer stand inside Timer1, ahead of OnTimer.
std::string TestFormText(const std::string& formExtra, const std::string& timerExtra) {
    return "object Form1: TTestForm\n"
           "  Left = 0\n"
           "  Top = 0\n"
           "  AlphaBlend = True\n"
           "  AlphaBlendValue = 240\n"
           "  BorderIcons = [biSystemMenu, biMinimize]\n"
           "  BorderStyle = bsSingle\n"
           "  Caption = 'Zembrot test'\n"
           "  ClientHeight = 174\n"
           "  ClientWidth = 399\n"
           "  Color = clBtnFace\n"
           "  Font.Charset = DEFAULT_CHARSET\n"
           "  Font.Color = clWindowText\n"
           "  Font.Height = -11\n"
           "  Font.Name = 'Tahoma'\n"
           "  Font.Style = []\n"
           "  OldCreateOrder = False\n"
           "  OnCreate = FormCreate\n"
           "  OnDestroy = FormDestroy\n"
           "  PixelsPerInch = 96\n"
           "  TextHeight = 13\n" +
           formExtra +
           "  object Panel1: TTestPanel\n"
           "    Left = 4\n"
           "    Top = 4\n"
           "    Width = 401\n"
           "    Height = 175\n"
           "    Anchors = [akLeft, akTop, akRight, akBottom]\n"
           "    TabOrder = 0\n"
           "    DesignSize = (\n"
           "      401\n"
           "      175)\n"
           "    object Bevel1: TBevel\n"
           "      Left = 18\n"
           "      Top = 124\n"
           "      Width = 343\n"
           "      Height = 50\n"
           "      Shape = bsTopLine\n"
           "    end\n"
           "    object Label1: TLabel\n"
           "      Left = 273\n"
           "      Top = 134\n"
           "      Width = 88\n"
           "      Height = 13\n"
           "      Cursor = crHandPoint\n"
           "      Caption = 'www.example.com'\n"
           "      Font.Charset = DEFAULT_CHARSET\n"
           "      Font.Color = clMaroon\n"
           "      Font.Height = -11\n"
           "      Font.Name = 'Tahoma'\n"
           "      Font.Style = [fsBold]\n"
           "      ParentFont = False\n"
           "      OnDblClick = Label1DblClick\n"
           "    end\n"
           "  end\n"
           "  object Timer1: TTimer\n" +
           timerExtra +
           "    OnTimer = Timer1Timer\n"
           "    Left = 24\n"
           "    Top = 8\n"
           "  end\n"
           "  object ApplicationEvents1: TApplicationEvents\n"
           "    OnMinimize = Minimized\n"
           "    OnRestore = Restored\n"
           "    Left = 88\n"
           "    Top = 8\n"
           "  end\n"
           "end\n";
}

TestFormHolder::TestFormHolder(TFormRecord& record, const std::string& formExtra,
                               const std::string& timerExtra) {
    TTestForm::NextRecord = &record;
    FForm = new TTestForm(Application);
    try {
        FForm->InitFromStream(WriteFormStream(ParseFormText(TestFormText(formExtra, timerExtra))),
                              TTestForm::Published());
        FForm->Handle();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the half-loaded form has to be
        // freed here before the error goes on to the test.
        delete FForm;
        throw;
    }
}

// No holder is involved, so nothing here frees the form; the caller gets a plain pointer.
TTestForm* TestFormHolder::CreateMain(TFormRecord& record) {
    TTestForm::NextRecord = &record;
    TTestForm* form = nullptr;
    Application->CreateForm(form);
    return form;
}

TestFormHolder::~TestFormHolder() { delete FForm; }

void PumpFor(DWORD ms) {
    zbtest::PumpFor(ms, [] { Application->ProcessMessages(); });
}

namespace {
HFONT MakeTahoma(int height, bool bold) {
    // A negative height asks for the character height without internal leading, a positive one for
    // the whole cell. Where Tahoma is not installed the system picks another font, so the measured
    // sizes depend on the machine.
    return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH, L"Tahoma");
}
}  // namespace

SIZE TextExtent(const std::wstring& text, int height, bool bold) {
    HDC dc = GetDC(nullptr);
    HFONT font = MakeTahoma(height, bold);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // The old font goes back first: a font must not be deleted while it is selected into a DC.
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return size;
}

int LineHeight(int height) {
    HDC dc = GetDC(nullptr);
    HFONT font = MakeTahoma(height, false);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    // This is ascent plus descent, without the external leading between lines.
    return tm.tmHeight;
}

// An ASSERT_ returns at the first failure, so Handle() is not called on a null Application.
void RequireDisplay() {
    ASSERT_NE(Application, nullptr) << "the application object was not made at start";
    ASSERT_NE(Application->Handle(), nullptr)
        << "no application window: is there a display (run under xvfb-run)?";
    HDC dc = GetDC(nullptr);
    ASSERT_NE(dc, nullptr) << "no screen DC: is there a display (run under xvfb-run)?";
    ReleaseDC(nullptr, dc);
}
