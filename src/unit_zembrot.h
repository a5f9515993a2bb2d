#pragma once
// The main window: the day's browsing total on an LED clock, sampled once a second.
#include <string>

#include "smooth/advsmoothlabel.h"
#include "smooth/advsmoothledlabel.h"
#include "smooth/advsmoothpanel.h"
#include "vcl/appevnts.h"
#include "vcl/ddeman.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"
#include "vcl/trayicon.h"

class TForm1 : public TForm {
public:
    static constexpr const char* StaticClassName = "TForm1";
    using TForm::TForm;
    // Fields and handlers by the names that the form resource uses.
    static const TPublishedTable& Published();

    TAdvSmoothPanel* AdvSmoothPanel1 = nullptr;
    TTimer* Timer1 = nullptr;
    TAdvSmoothLedLabel* AdvSmoothLedLabel1 = nullptr;
    TBevel* Bevel1 = nullptr;
    TAdvSmoothLabel* AdvSmoothLabel1 = nullptr;
    TLabel* Label1 = nullptr;
    TTrayIcon* TrayIcon1 = nullptr;
    TApplicationEvents* ApplicationEvents1 = nullptr;

    void Timer1Timer(TObject* Sender);
    void FormCreate(TObject* Sender);
    void Label1DblClick(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void ApplicationEvents1Minimize(TObject* Sender);
    void TrayIcon1DblClick(TObject* Sender);

private:
    bool DDEExchange(const std::string& Service, const std::string& Topic, const std::string& Item,
                     char*& Reply);
    void GetBrowserURL(const std::wstring& Service, std::string& URL);

    TDdeClientConv* FDDEClient = nullptr;
    TTime FMin = 0;
    Word FDay = 0;
    // Set while a tick runs: a tick that arrives inside one (the DDE wait may
    // dispatch messages) is dropped.
    bool FInTick = false;

    friend class TForm1Access;  // in-process tests
};

// The two watched host names, tested in this order.
extern const wchar_t* const WatchedHosts[2];

// True when a watched host name first occurs at position 1 to 9 of the address
// (in UTF-16 code units after the conversion from the ANSI code page).
bool IsWatchedSite(const std::string& URL);

extern TForm1* Form1;
