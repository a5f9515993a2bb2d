/*
 * Runs the real form against a clock and a DDE conversation that the test sets, and can put a
 * window of a chosen class in the foreground for a tick to find. Create installs the clock before
 * it makes the form, because FormCreate already reads it, and puts the stub in place afterwards.
 * The form's own exchange code then talks to the stub, which records the services, requests and
 * closes.
 */
#include "form_fixture.h"

#include <cstring>
#include <stdexcept>

#include "rtl/sysstr.h"

bool TStubConv::SetLink(const std::wstring& service, const std::wstring& topic) {
    (void)topic;
    services.push_back(service);
    open = accept;
    return open;
}

char* TStubConv::RequestData(const std::wstring& item) {
    (void)item;
    ++requests;
    return reply ? reply() : nullptr;
}

void TStubConv::CloseLink() {
    ++closes;
    open = false;
}

char* MakeReply(const std::string& bytes) {
    char* p = StrAlloc(bytes.size() + 1);
    // Copies by length, so NULs inside the bytes survive; the extra byte holds the terminator.
    std::memcpy(p, bytes.data(), bytes.size());
    p[bytes.size()] = '\0';
    return p;
}

namespace {
LRESULT CALLBACK PlainWndProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProcW(w, m, wp, lp);
}
}  // namespace

TForegroundWindow::TForegroundWindow(const wchar_t* className) : FClass(className) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = PlainWndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = FClass.c_str();
    RegisterClassW(&wc);
    FHandle = CreateWindowExW(0, FClass.c_str(), L"browser", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600,
                              400, 200, 100, nullptr, nullptr, wc.hInstance, nullptr);
    if (!FHandle) throw std::runtime_error("cannot create a window: is there a display?");
    SetForegroundWindow(FHandle);
    Application->ProcessMessages();
}

TForegroundWindow::~TForegroundWindow() {
    // The window goes first: a class cannot be unregistered while a window of it exists.
    DestroyWindow(FHandle);
    UnregisterClassW(FClass.c_str(), GetModuleHandleW(nullptr));
}

FormFixture::FormFixture(TDateTime now) : FNow(now) { Create(); }

FormFixture::FormFixture(std::vector<TDateTime> clock) : FScript(std::move(clock)) { Create(); }

void FormFixture::Create() {
    SetNowFunction([this] {
        ++FReads;
        if (!FScript.empty()) {
            FNow = FScript.front();
            // The last value is kept: a script of two gives the first, then the second on every
            // later read.
            if (FScript.size() > 1) FScript.erase(FScript.begin());
        }
        return FNow;
    });
    FForm = new TForm1(Application);
    FForm->InitFromResource(L"TFORM1", TForm1::Published());
    FForm->Timer1->SetEnabled(false);
    // The form's own conversation is freed before its pointer is overwritten. The stub then
    // belongs to the form, and FConv only refers to it.
    delete TForm1Access::Client(*FForm);
    FConv = new TStubConv();
    TForm1Access::Client(*FForm) = FConv;
}

FormFixture::~FormFixture() {
    delete FForm;  // frees the stub through FormDestroy
    // The clock function captures this fixture, so it must not outlive it; it is removed only
    // after the form is gone.
    SetNowFunction(nullptr);
}

std::wstring FormFixture::LedText() { return FForm->AdvSmoothLedLabel1->Text(); }
std::wstring FormFixture::DateText() { return FForm->AdvSmoothPanel1->Caption.Text(); }
std::wstring FormFixture::Hint() { return FForm->TrayIcon1->Hint(); }
