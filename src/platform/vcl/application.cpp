// The application object: made before the program's code runs, freed after it.
#include <ole2.h>

#include <algorithm>
#include <exception>

#include "rtl/sysstr.h"
#include "vcl/appevnts.h"
#include "vcl/forms.h"
#include "vcl/wndclass.h"

TApplication* Application = nullptr;

namespace {

constexpr const wchar_t* kWindowClass = L"TApplication";

// The executable's file name without its folder and extension.
std::wstring ExecutableTitle() {
    // Room for long paths: a cut-off path would lose the very part we want.
    std::wstring name(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, &name[0], static_cast<DWORD>(name.size()));
    name.resize(n < name.size() ? n : 0);
    const std::size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos) name.erase(0, slash + 1);
    const std::size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos && dot > 0) name.erase(dot);
    return name;
}

// The application lives from static initialisation to the end of the program:
// its forms go first (each OnDestroy while all its components still exist),
// then the layers' end-of-program work, such as the DDE instance and GDI+.
struct ApplicationLifetime {
    ApplicationLifetime() { Application = new TApplication(nullptr); }
    ~ApplicationLifetime() {
        delete Application;
        Application = nullptr;
        try {
            RunFinalizations();
        } catch (...) {
            // nobody is left to tell
        }
    }
    ApplicationLifetime(const ApplicationLifetime&) = delete;
    ApplicationLifetime& operator=(const ApplicationLifetime&) = delete;
};
ApplicationLifetime gApplicationLifetime;

}  // namespace

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner), FTitle(ExecutableTitle()) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    FIcon = LoadIconW(instance, L"MAINICON");
    if (!FIcon) FIcon = LoadIconW(nullptr, IDI_APPLICATION);
    // The class is ours from the start, so that no form's class can take its name.
    // It needs no icon, which would cost a small copy made from the resource.
    const WNDPROC proc = &vclwnd::WindowProc<TApplication, &TApplication::WndProc>;
    vclwnd::RegisterWindowClass(kWindowClass, proc);
}

HWND TApplication::Handle() const {
    // Never shown, and off the taskbar: the main form carries the button.
    if (!FWindow)
        FWindow.reset(CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass, FTitle.c_str(),
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0,
                                      0, nullptr, nullptr, GetModuleHandleW(nullptr),
                                      const_cast<TApplication*>(this)));
    return FWindow.get();
}

TApplication::~TApplication() {
    // Every form hears OnDestroy before anything is freed.
    for (int i = ComponentCount() - 1; i >= 0; --i)
        if (auto* form = dynamic_cast<TCustomForm*>(Components(i))) {
            if (form->HandleAllocated()) ShowWindow(form->Handle(), SW_HIDE);
            form->DoDestroy();
        }
    while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
    FMainForm = nullptr;
    FWindow.reset();
    if (FComInitialized) OleUninitialize();
}

void TApplication::Initialize() {
    if (!FComInitialized) FComInitialized = SUCCEEDED(OleInitialize(nullptr));
}

std::wstring TApplication::ResourceNameOf(const char* className) {
    std::wstring name;
    for (const char* p = className; p && *p; ++p)
        name += static_cast<wchar_t>(*p >= 'a' && *p <= 'z' ? *p - 'a' + 'A' : *p);
    return name;
}

void TApplication::FormCreated(TCustomForm* form) {
    if (!FMainForm) FMainForm = form;
    const bool existed = form->HandleAllocated();
    HWND h = form->Handle();
    // Made during OnCreate, before it was the main form: make it one now.
    if (existed && form == FMainForm && MainFormOnTaskBar) {
        SetWindowLongPtrW(h, GWLP_HWNDPARENT, 0);
        SetWindowLongPtrW(h, GWL_EXSTYLE, GetWindowLongPtrW(h, GWL_EXSTYLE) | WS_EX_APPWINDOW);
    }
}

void TApplication::FormFailed(TCustomForm* form) {
    HandleException();
    form->DoDestroy();  // while the derived form still exists
    delete form;
    Terminate();
}

void TApplication::Run() {
    try {
        if (FMainForm) {
            // The show command that the process was started with decides the first state.
            STARTUPINFOW si{};
            si.cb = sizeof(si);
            GetStartupInfoW(&si);
            const int show = (si.dwFlags & STARTF_USESHOWWINDOW) ? si.wShowWindow : SW_SHOWNORMAL;
            if (show == SW_SHOWMINNOACTIVE) {
                FMainForm->SetWindowState(wsMinimized);
                Minimize();
            } else if (show == SW_SHOWMAXIMIZED) {
                FMainForm->SetWindowState(wsMaximized);
            }
            FMainForm->Show();
        }
    } catch (...) {
        HandleException();
    }
    while (!FTerminated) {
        MSG msg;
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            FTerminated = true;
            break;
        }
        Dispatch(msg);
    }
    // Terminate posted WM_QUIT; the loop may have ended on the flag before it came.
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

void TApplication::Dispatch(const MSG& msg) {
    try {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    } catch (...) {
        HandleException();
    }
}

void TApplication::ProcessMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            FTerminated = true;
            break;
        }
        Dispatch(msg);
    }
}

void TApplication::Terminate() {
    FTerminated = true;
    PostQuitMessage(0);
}

void TApplication::Minimize() {
    if (FMinimized) return;
    FMinimized = true;
    if (FMainForm) FMainForm->SetWindowState(wsMinimized);
    FireEvents(&TApplicationEvents::OnMinimize);
}

void TApplication::Restore() {
    if (!FMinimized) return;
    FMinimized = false;
    if (FMainForm && FMainForm->HandleAllocated()) {
        HWND h = FMainForm->Handle();
        // Back to its size and place; no control here keeps a focus of its own.
        ShowWindow(h, SW_RESTORE);
        FMainForm->FWindowState = wsNormal;
    }
    FireEvents(&TApplicationEvents::OnRestore);
}

void TApplication::Activated() {
    // The system may activate the main window while it is still minimised, for one when
    // the window that was active goes away: the restore that follows must find the mark.
    if (FMainForm && FMainForm->HandleAllocated() && IsIconic(FMainForm->Handle())) return;
    FMinimized = false;
}

void TApplication::BringToFront() {
    if (!FMainForm || !FMainForm->HandleAllocated()) return;
    HWND w = GetLastActivePopup(FMainForm->Handle());
    if (w && IsWindowVisible(w) && IsWindowEnabled(w)) SetForegroundWindow(w);
}

void TApplication::FireEvents(TNotifyEvent TApplicationEvents::*event) {
    const std::vector<TApplicationEvents*> events = FEvents;
    for (TApplicationEvents* e : events) {
        // An earlier handler may have freed it.
        if (std::find(FEvents.begin(), FEvents.end(), e) == FEvents.end()) continue;
        if (e->*event) {
            const TNotifyEvent handler = e->*event;
            handler(this);
        }
    }
}

void TApplication::ShowException(const Exception& e) {
    std::wstring text = e.Message();
    if (!text.empty() && text.back() != L'.') text += L'.';
    HWND owner = FMainForm && FMainForm->HandleAllocated() ? FMainForm->Handle() : Handle();
    if (FMessageBox) {
        FMessageBox(owner, text, FTitle, MB_OK | MB_ICONERROR);
    } else {
        MessageBoxW(owner, text.c_str(), FTitle.c_str(), MB_OK | MB_ICONERROR);
    }
}

void TApplication::HandleException() {
    if (!std::current_exception()) return;  // not called from a handler
    try {
        try {
            throw;
        } catch (const Exception& e) {
            ShowException(e);
        } catch (const std::exception& e) {
            ShowException(Exception(AnsiToWide(e.what() ? e.what() : "")));
        } catch (...) {
            ShowException(Exception(L"An unexpected error occurred"));
        }
    } catch (...) {
        // The box itself failed; the loop goes on all the same.
    }
}

void TApplication::SetMessageBoxFunction(MessageBoxFunc f) { FMessageBox = std::move(f); }

void TApplication::AddEvents(TApplicationEvents* e) {
    if (e && std::find(FEvents.begin(), FEvents.end(), e) == FEvents.end()) FEvents.push_back(e);
}

void TApplication::RemoveEvents(TApplicationEvents* e) {
    FEvents.erase(std::remove(FEvents.begin(), FEvents.end(), e), FEvents.end());
}

LRESULT TApplication::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ACTIVATEAPP:
        if (wParam) Activated();
        break;
    case WM_CLOSE:
        if (FMainForm) FMainForm->Close();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}
