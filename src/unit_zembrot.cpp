/*
 * Adds up, one second per counted timer tick, how long a watched host stands in the foreground
 * browser's address, and shows the total on the LED label and in the tray icon's hint. A tick goes
 * from the foreground window's class name to a DDE service, through GetBrowserURL and DDEExchange
 * to an address, and IsWatchedSite decides whether it counts. FormCreate has to run before the
 * first tick, since it makes the conversation and sets the day that ticks compare with.
 */
#include "unit_zembrot.h"

#include <windows.h>

#include "rtl/sysstr.h"
#include "rtl/sysutils.h"
#include "vcl/shell.h"

TForm1* Form1 = nullptr;

const wchar_t* const WatchedHosts[2] = {L"www.youtube.com", L"www.facebook.com"};

namespace {

struct TBrowser {
    const char* ClassName;  // after trimming and lower-casing
    const wchar_t* Service;
};

const TBrowser Browsers[] = {
    {"mozillawindowclass", L"Firefox"},
    {"ieframe", L"IExplore"},
    {"operawindowclass", L"Opera"},
};

// A host counts only near the start: after a quote and "http://" it begins at 9.
constexpr std::size_t WatchWindow = 9;

std::wstring DateCaption() { return L"  " + FormatDateTime(L"dd.mm.yyyy", Now()); }

}  // namespace

const TPublishedTable& TForm1::Published() {
    static const TPublishedTable table =
        TPublishedTable()
            .Field("AdvSmoothPanel1", &TForm1::AdvSmoothPanel1)
            .Field("Timer1", &TForm1::Timer1)
            .Field("AdvSmoothLedLabel1", &TForm1::AdvSmoothLedLabel1)
            .Field("Bevel1", &TForm1::Bevel1)
            .Field("AdvSmoothLabel1", &TForm1::AdvSmoothLabel1)
            .Field("Label1", &TForm1::Label1)
            .Field("TrayIcon1", &TForm1::TrayIcon1)
            .Field("ApplicationEvents1", &TForm1::ApplicationEvents1)
            .Method("Timer1Timer", &TForm1::Timer1Timer)
            .Method("FormCreate", &TForm1::FormCreate)
            .Method("Label1DblClick", &TForm1::Label1DblClick)
            .Method("FormDestroy", &TForm1::FormDestroy)
            .Method("ApplicationEvents1Minimize", &TForm1::ApplicationEvents1Minimize)
            .Method("TrayIcon1DblClick", &TForm1::TrayIcon1DblClick);
    return table;
}

void TForm1::FormCreate(TObject* /*Sender*/) {
    FDDEClient = new TDdeClientConv(nullptr);
    // The day is read before the caption reads the clock again. If midnight falls between, FDay is
    // the old day and the first tick resets; the other order could leave yesterday's date standing
    // under the new day.
    FDay = DayOf(Now());
    AdvSmoothPanel1->Caption.SetText(DateCaption());
    FMin = 0;
    AdvSmoothLedLabel1->Caption.SetTimeValue(FMin);
    TrayIcon1->SetHint(L"00:00:00");
}

void TForm1::FormDestroy(TObject* /*Sender*/) {
    delete FDDEClient;
    FDDEClient = nullptr;
}

// The result tells only that the link opened: it stays true when the request then fails, with
// Reply as the caller set it. Exceptions not derived from Exception pass on to the caller, after
// the close.
bool TForm1::DDEExchange(const std::string& Service, const std::string& Topic,
                         const std::string& Item, char*& Reply) {
    bool Result = false;
    try {
        try {
            Result = FDDEClient->SetLink(AnsiToWide(Service), AnsiToWide(Topic));
            if (Result) Reply = FDDEClient->RequestData(AnsiToWide(Item));
        } catch (...) {
            FDDEClient->CloseLink();
            throw;
        }
        // Outside the inner try, so that a close that throws is not tried a second time by the
        // handler above.
        FDDEClient->CloseLink();
    } catch (const Exception&) {
        // The caller learns of a failure from the missing reply alone.
    }
    return Result;
}

void TForm1::GetBrowserURL(const std::wstring& Service, std::string& URL) {
    const std::string AnsiService = WideToAnsi(Service);
    char* Reply = nullptr;
    DDEExchange(AnsiService, "WWW_GetWindowInfo", "0xffffffff", Reply);
    if (!Reply) return;
    const TStrBuffer Hold(Reply);
    URL.assign(Reply);  // the address ends at the first NUL
}

bool IsWatchedSite(const std::string& URL) {
    const std::wstring Text = AnsiToWide(URL);
    for (const wchar_t* Host : WatchedHosts) {
        const std::size_t P = Pos(Host, Text);
        if (P >= 1 && P <= WatchWindow) return true;
    }
    return false;
}

void TForm1::Timer1Timer(TObject* /*Sender*/) {
    if (FInTick) return;
    FInTick = true;
    try {
        std::string ClassName(1024, '\0');
        const int Len = GetClassNameA(GetForegroundWindow(), &ClassName[0], 1024);
        // No foreground window or a failed call gives an empty name, which matches no browser; the
        // day check below still runs.
        ClassName.resize(Len > 0 ? static_cast<std::size_t>(Len) : 0);
        ClassName = WideToAnsi(AnsiLowerCase(Trim(AnsiToWide(ClassName))));

        std::string URL;
        for (const TBrowser& B : Browsers) {
            if (ClassName == B.ClassName) {
                GetBrowserURL(B.Service, URL);
                break;
            }
        }

        // The new day goes first: the tick that notices it resets the total and adds nothing, even
        // on a watched site.
        if (DayOf(Now()) != FDay) {
            FMin = 0;
            FDay = DayOf(Now());
            AdvSmoothPanel1->Caption.SetText(DateCaption());
            AdvSmoothLedLabel1->Caption.SetTimeValue(FMin);
            TrayIcon1->SetHint(L"");
        } else if (IsWatchedSite(URL)) {
            FMin = IncMilliSecond(FMin, 1000);
            AdvSmoothLedLabel1->Caption.SetTimeValue(FMin);
            TrayIcon1->SetHint(L"Zembrot: " + TimeToStr(FMin));
        }
    } catch (...) {
        // A failed tick counts nothing; the timer goes on.
    }
    // Reached after failures too, because the catch takes everything. A return inside the try
    // would leave the flag set and drop every later tick.
    FInTick = false;
}

void TForm1::ApplicationEvents1Minimize(TObject* /*Sender*/) {
    SetVisible(false);
    TrayIcon1->SetVisible(true);
}

void TForm1::TrayIcon1DblClick(TObject* /*Sender*/) {
    SetVisible(true);
    TrayIcon1->SetVisible(false);
    Application->Restore();
    Application->BringToFront();
    Repaint();
}

void TForm1::Label1DblClick(TObject* /*Sender*/) {
    const std::wstring Caption = Label1->Text();
    vclshell::ShellExecuteW(nullptr, L"open", Caption.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
