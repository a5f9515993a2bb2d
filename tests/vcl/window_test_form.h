#pragma once
// A small form like the program's: a transparent panel holding a bevel line and
// a label, plus a timer and application events, loaded from a text form.
#include <windows.h>

#include <string>
#include <vector>

#include "vcl/appevnts.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/gdiutil.h"
#include "vcl/stdctrls.h"

// Draws a blue block at (260..300, 130..150) of its own client area, nothing else.
class TTestPanel : public TWinControl {
public:
    static constexpr const char* StaticClassName = "TTestPanel";
    explicit TTestPanel(TComponent* owner) : TWinControl(owner) { FTransparent = true; }
    static constexpr COLORREF Block = RGB(0, 0, 255);

protected:
    void CreateParams(TCreateParams& p) override { p.className = L"TTestPanel"; }
    void Paint(HDC dc) override { vclgdi::FillSolid(dc, RECT{260, 130, 300, 150}, Block); }
};

// What the handlers saw. Kept outside the form: OnDestroy of a deleted form
// runs after the derived part of the form is gone.
struct TFormRecord {
    int creates = 0, destroys = 0, dblClicks = 0, ticks = 0, minimizes = 0, restores = 0;
    int ticksSeenByCreate = -1;
    bool labelAliveAtDestroy = false;
    bool throwInCreate = false;       // an Exception
    bool throwOtherInCreate = false;  // not an Exception
    bool minimizedAtMinimize = false;
    bool iconicAtMinimize = false;
};

class TTestForm : public TForm {
public:
    static constexpr const char* StaticClassName = "TTestForm";
    // Takes the record that the next form is to fill (see TestFormHolder).
    explicit TTestForm(TComponent* owner);
    static TFormRecord* NextRecord;

    static const TPublishedTable& Published() {
        static const TPublishedTable table =
            TPublishedTable()
                .Field("Panel1", &TTestForm::Panel1)
                .Field("Bevel1", &TTestForm::Bevel1)
                .Field("Label1", &TTestForm::Label1)
                .Field("Timer1", &TTestForm::Timer1)
                .Field("ApplicationEvents1", &TTestForm::ApplicationEvents1)
                .Method("FormCreate", &TTestForm::FormCreate)
                .Method("FormDestroy", &TTestForm::FormDestroy)
                .Method("Label1DblClick", &TTestForm::Label1DblClick)
                .Method("Timer1Timer", &TTestForm::Timer1Timer)
                .Method("Minimized", &TTestForm::Minimized)
                .Method("Restored", &TTestForm::Restored);
        return table;
    }

    // Application->CreateForm reads "the resource": here the text below.
    void InitFromResource(const std::wstring&, const TPublishedTable& table);

    TTestPanel* Panel1 = nullptr;
    TBevel* Bevel1 = nullptr;
    TLabel* Label1 = nullptr;
    TTimer* Timer1 = nullptr;
    TApplicationEvents* ApplicationEvents1 = nullptr;
    TFormRecord* Record = nullptr;

    void FormCreate(TObject*);
    void FormDestroy(TObject*);
    void Label1DblClick(TObject*) { ++Record->dblClicks; }
    void Timer1Timer(TObject*) { ++Record->ticks; }
    void Minimized(TObject*);
    void Restored(TObject*) { ++Record->restores; }
};

// The text form; extra lines go into the form's own settings and the timer's.
std::string TestFormText(const std::string& formExtra = "", const std::string& timerExtra = "");

// A form made from TestFormText, with its window; freed at the end of the scope.
class TestFormHolder {
public:
    explicit TestFormHolder(TFormRecord& record, const std::string& formExtra = "",
                            const std::string& timerExtra = "");
    // Through Application->CreateForm: the first one is the main form.
    static TTestForm* CreateMain(TFormRecord& record);
    ~TestFormHolder();
    TestFormHolder(const TestFormHolder&) = delete;
    TestFormHolder& operator=(const TestFormHolder&) = delete;
    TTestForm* operator->() const { return FForm; }
    TTestForm& Form() const { return *FForm; }

private:
    TTestForm* FForm;
};

// Pumps messages through Application for a while (the ticks of a timer need the loop).
void PumpFor(DWORD ms);

// The height of a line and the width of a text in a Tahoma font of that height.
SIZE TextExtent(const std::wstring& text, int height, bool bold);
int LineHeight(int height);

// Fails the test with a clear message when there is no display.
void RequireDisplay();
