#pragma once
// Class library: forms and the application object.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "vcl/controls.h"
#include "vcl/wndclass.h"

class TScrollingWinControl : public TWinControl {
public:
    using TWinControl::TWinControl;
};

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };

class TCustomForm : public TScrollingWinControl {
public:
    static constexpr const char* StaticClassName = "TCustomForm";
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;  // runs OnDestroy (if not yet run) before freeing components

    // Reads the RCDATA resource named after the form class (in capitals), binds
    // fields and handlers through the table, scales, then runs OnCreate.
    void InitFromResource(const std::wstring& resourceName, const TPublishedTable& table);
    // The same from stream bytes (tests).
    void InitFromStream(const std::string& bytes, const TPublishedTable& table);

    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int width, int height);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    int BorderIcons() const { return FBorderIcons; }
    bool AlphaBlend() const { return FAlphaBlend; }
    int AlphaBlendValue() const { return FAlphaBlendValue; }
    TPosition Position() const { return FPosition; }
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState state);
    int PixelsPerInch() const { return FPixelsPerInch; }
    int TextHeight() const { return FTextHeight; }

    void Show();
    void Hide();
    void Close();
    // False hides the window; true shows it in its current WindowState.
    void SetVisible(bool visible) override;
    bool Scaled() const { return FScaled; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    void DoCreate();
    void DoDestroy();
    // Font scaling by the screen's pixels per inch, then layout scaling by text height.
    void ScaleForScreen();

    TFormBorderStyle FBorderStyle = bsSizeable;
    int FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    bool FAlphaBlend = false;
    int FAlphaBlendValue = 255;
    TPosition FPosition = poDefaultPosOnly;
    TWindowState FWindowState = wsNormal;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    int FClientWidth = 0, FClientHeight = 0;
    bool FOldCreateOrder = false;
    bool FDestroyed = false;
    bool FScaled = true;
    bool FShowAfterLoad = false;           // the stream said Visible = True
    std::wstring FWindowClass = L"TForm";  // the stored class name, e.g. "TForm1"
    friend class TApplication;             // runs OnDestroy of its forms before freeing them
};

class TForm : public TCustomForm {
public:
    static constexpr const char* StaticClassName = "TForm";
    using TCustomForm::TCustomForm;
};

class TApplicationEvents;

class TApplication : public TComponent {
public:
    static constexpr const char* StaticClassName = "TApplication";
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Start-up hooks: COM for the GUI thread.
    void Initialize();
    bool MainFormOnTaskBar = false;

    // Creates a form owned by the application, fills ref, loads the form class's
    // resource, runs its OnCreate, creates its window; the first form is the main form.
    // A form that cannot be read or get its window shows the error box and ends the program.
    template <class F>
    void CreateForm(F*& ref) {
        F* form = new F(this);
        ref = form;
        try {
            form->InitFromResource(ResourceNameOf(F::StaticClassName), F::Published());
            FormCreated(form);
        } catch (...) {
            ref = nullptr;
            FormFailed(form);
        }
    }

    // Shows the main form and dispatches messages until Terminate.
    void Run();
    // One pass over the waiting messages (tests).
    void ProcessMessages();
    void Terminate();
    bool Terminated() const { return FTerminated; }

    void Minimize();
    void Restore();
    void BringToFront();
    bool Minimized() const { return FMinimized; }

    TCustomForm* MainForm() const { return FMainForm; }
    // The hidden window, made on first use: nothing needs it before a form that it
    // owns, an error box without a main form or a caller asks for it.
    HWND Handle() const;
    HICON Icon() const { return FIcon; }
    // The default title: the executable's file name without its extension.
    const std::wstring& Title() const { return FTitle; }

    // The error box for an exception that escaped a handler; the loop goes on.
    void ShowException(const Exception& e);
    // Called by window procedures for anything a handler let escape.
    void HandleException();

    // Seam: the message box behind ShowException.
    using MessageBoxFunc =
        std::function<int(HWND, const std::wstring& text, const std::wstring& caption, UINT flags)>;
    void SetMessageBoxFunction(MessageBoxFunc f);

    // TApplicationEvents components register here.
    void AddEvents(TApplicationEvents* e);
    void RemoveEvents(TApplicationEvents* e);

private:
    static std::wstring ResourceNameOf(const char* className);
    void FormCreated(TCustomForm* form);
    // A form that could not be made: the error box, and the program ends.
    void FormFailed(TCustomForm* form);
    // Becoming the active application clears the mark, unless the main window is minimised.
    void Activated();
    void FireEvents(TNotifyEvent TApplicationEvents::*event);
    void Dispatch(const MSG& msg);
    LRESULT WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    mutable vclwnd::WindowHandle FWindow;
    HICON FIcon = nullptr;
    std::wstring FTitle;
    TCustomForm* FMainForm = nullptr;
    bool FTerminated = false;
    bool FMinimized = false;
    bool FComInitialized = false;
    MessageBoxFunc FMessageBox;
    std::vector<TApplicationEvents*> FEvents;
    friend class TCustomForm;
};

// Made at start, before the program's code runs; the program's forms hang off it.
extern TApplication* Application;

class TScreen {
public:
    // The screen's logical pixels per inch (LOGPIXELSY of the screen DC).
    static int PixelsPerInch();
    // Seam: a value in place of the screen's (tests); 0 restores the real one.
    static void SetPixelsPerInchForTesting(int ppi);
};
