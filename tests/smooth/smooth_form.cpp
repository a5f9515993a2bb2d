/*
 * Builds the test form from the form stream in the program's resources. The stream is parsed into
 * a tree of components, edited there (event bindings out, extra panel settings in), written back
 * to bytes and loaded through the published table. The shared looks come from one such form,
 * loaded without extras.
 */
#include "smooth_form.h"

#include <algorithm>

#include "looks.h"
#include "vcl/appevnts.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"
#include "vcl/trayicon.h"

const TPublishedTable& TSmoothTestForm::Published() {
    // The classes at the end have no member in this form, so they are listed by type alone.
    static const TPublishedTable table =
        TPublishedTable()
            .Field("AdvSmoothPanel1", &TSmoothTestForm::AdvSmoothPanel1)
            .Field("AdvSmoothLedLabel1", &TSmoothTestForm::AdvSmoothLedLabel1)
            .Field("AdvSmoothLabel1", &TSmoothTestForm::AdvSmoothLabel1)
            .Class<TBevel>()
            .Class<TLabel>()
            .Class<TTimer>()
            .Class<TTrayIcon>()
            .Class<TApplicationEvents>();
    return table;
}

namespace {

// The handlers are the program's; this form has none to bind.
void DropEventBindings(TStoredComponent& c) {
    auto& props = c.properties;
    props.erase(std::remove_if(props.begin(), props.end(),
                               [](const TStoredProperty& p) {
                                   // Both tests must hold: OnClick = FormClick goes, but a
                                   // property starting with On that holds a number or string
                                   // stays.
                                   return p.name.rfind("On", 0) == 0 &&
                                          p.value.kind == TValue::Kind::Ident;
                               }),
                props.end());
    for (TStoredComponent& child : c.children) DropEventBindings(child);
}

}  // namespace

std::unique_ptr<TSmoothTestForm> LoadSmoothForm(const std::string& panelExtra) {
    TStoredComponent stored = ReadFormStream(LoadResourceBytes(L"TFORM1"));
    DropEventBindings(stored);
    if (!panelExtra.empty()) {
        auto panel =
            std::find_if(stored.children.begin(), stored.children.end(),
                         [](const TStoredComponent& c) { return c.name == "AdvSmoothPanel1"; });
        // The parser takes a whole object, so the bare setting lines get a dummy one around them.
        // They go after the stored properties and replace none of them.
        for (TStoredProperty& p :
             ParseFormText("object P: T\n" + panelExtra + "\nend\n").properties)
            panel->properties.push_back(std::move(p));
    }
    auto form = std::make_unique<TSmoothTestForm>(nullptr);
    form->InitFromStream(WriteFormStream(stored), TSmoothTestForm::Published());
    return form;
}

const TMainWindowLooks& MainWindowLooks() {
    // Runs on the first call only; the styles are held by value, so they outlive the form freed
    // here.
    static const TMainWindowLooks looks = [] {
        const std::unique_ptr<TSmoothTestForm> form = LoadSmoothForm();
        return TMainWindowLooks{
            form->AdvSmoothPanel1->Fill.Style(), form->AdvSmoothPanel1->Caption.PanelStyle(),
            form->AdvSmoothLedLabel1->Caption.Style(), form->AdvSmoothLabel1->Caption.Style()};
    }();
    return looks;
}
