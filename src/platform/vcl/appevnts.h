#pragma once
// Class library: a component that hands the application's events to its form.
#include "vcl/classes.h"

class TApplicationEvents : public TComponent {
public:
    static constexpr const char* StaticClassName = "TApplicationEvents";
    explicit TApplicationEvents(TComponent* AOwner);  // registers with Application
    ~TApplicationEvents() override;                   // unregisters

    // Fired by TApplication::Minimize and TApplication::Restore.
    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;
};
