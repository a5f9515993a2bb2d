// GDI+ start-up and shutdown for the smooth controls.
#include "smooth/gdip.h"
#include "vcl/classes.h"

namespace smooth {
namespace {

// One GDI+ session: started without the background thread, so the caller's
// thread runs GDI+'s notification hook itself.
class TGdiplusSession {
public:
    TGdiplusSession() {
        Gdiplus::GdiplusStartupInput input;
        input.SuppressBackgroundThread = TRUE;
        Gdiplus::GdiplusStartupOutput output;
        if (Gdiplus::GdiplusStartup(&FToken, &input, &output) != Gdiplus::Ok) {
            FToken = 0;
            return;
        }
        FStarted = true;
        if (output.NotificationHook && output.NotificationHook(&FHookToken) == Gdiplus::Ok)
            FUnhook = output.NotificationUnhook;
    }
    ~TGdiplusSession() {
        if (FUnhook) FUnhook(FHookToken);
        if (FStarted) Gdiplus::GdiplusShutdown(FToken);
    }
    TGdiplusSession(const TGdiplusSession&) = delete;
    TGdiplusSession& operator=(const TGdiplusSession&) = delete;

    bool Started() const { return FStarted; }

private:
    ULONG_PTR FToken = 0;
    ULONG_PTR FHookToken = 0;
    Gdiplus::NotificationUnhookProc FUnhook = nullptr;
    bool FStarted = false;
};

enum class TState { NotStarted, Running, Failed, Finished };

TState gState = TState::NotStarted;
// Ended only by ShutdownGdiplus: a static destructor could run before the forms are gone.
TGdiplusSession* gSession = nullptr;

}  // namespace

bool EnsureGdiplus() {
    if (gState == TState::NotStarted) {
        gSession = new TGdiplusSession();
        if (gSession->Started()) {
            gState = TState::Running;
            // Runs after the forms (and with them every GDI+ object) are gone.
            AddFinalization(&ShutdownGdiplus);
        } else {
            delete gSession;
            gSession = nullptr;
            gState = TState::Failed;
        }
    }
    return gState == TState::Running;
}

void ShutdownGdiplus() {
    if (gState != TState::Running) return;
    delete gSession;
    gSession = nullptr;
    // No restart: objects made after this would outlive any later shutdown.
    gState = TState::Finished;
}

}  // namespace smooth
