// Application events: the application calls OnMinimize and OnRestore of every
// component registered with it.
#include "vcl/appevnts.h"

#include "vcl/forms.h"

TApplicationEvents::TApplicationEvents(TComponent* AOwner) : TComponent(AOwner) {
    if (Application) Application->AddEvents(this);
}

// While the application frees its own components, Application is still set and its list still
// exists, so the entry can be removed; afterwards the pointer is null.
TApplicationEvents::~TApplicationEvents() {
    if (Application) Application->RemoveEvents(this);
}

bool TApplicationEvents::ReadProperty(const std::string& name, const TValue& value,
                                      TReader& reader) {
    // Picks the field to fill; any other name is left to TComponent.
    TNotifyEvent* event = name == "OnMinimize"  ? &OnMinimize
                          : name == "OnRestore" ? &OnRestore
                                                : nullptr;
    if (!event) return TComponent::ReadProperty(name, value, reader);
    *event = reader.ReadEvent(value);
    return true;
}
