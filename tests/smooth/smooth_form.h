#pragma once
// The main window's form, loaded from the program's own form stream into a form
// that names the three smooth controls.
#include <memory>
#include <string>

#include "pump.h"
#include "smooth/advsmoothlabel.h"
#include "smooth/advsmoothledlabel.h"
#include "smooth/advsmoothpanel.h"
#include "vcl/forms.h"

class TSmoothTestForm : public TForm {
public:
    static constexpr const char* StaticClassName = "TSmoothTestForm";
    using TForm::TForm;
    static const TPublishedTable& Published();

    TAdvSmoothPanel* AdvSmoothPanel1 = nullptr;
    TAdvSmoothLedLabel* AdvSmoothLedLabel1 = nullptr;
    TAdvSmoothLabel* AdvSmoothLabel1 = nullptr;
};

// A loaded form (not shown), without the program's event bindings; extra
// setting lines go into the panel's entry.
std::unique_ptr<TSmoothTestForm> LoadSmoothForm(const std::string& panelExtra = "");
// Dispatches every waiting message of this thread.
using zbtest::PumpMessages;
