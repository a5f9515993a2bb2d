#pragma once
// A small form holding the three smooth controls as the main window sets them.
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

// The form text; extra lines go into the panel's entry.
std::string SmoothFormText(const std::string& panelExtra = "");
// A loaded form (not shown).
std::unique_ptr<TSmoothTestForm> LoadSmoothForm(const std::string& panelExtra = "");
// Dispatches every waiting message of this thread.
using zbtest::PumpMessages;
