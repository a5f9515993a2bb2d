#pragma once
// Class library: the bevel and the timer.
#include <windows.h>

#include "vcl/controls.h"

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

// Etched lines and frames, drawn by the parent in the 3D colours.
class TBevel : public TGraphicControl {
public:
    static constexpr const char* StaticClassName = "TBevel";
    explicit TBevel(TComponent* AOwner);

    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle style);

    void Paint(HDC dc) override;
    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;

private:
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};

// Calls OnTimer every Interval milliseconds while Enabled, from the message loop.
class TTimer : public TComponent {
public:
    static constexpr const char* StaticClassName = "TTimer";
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;  // stops the timer

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    UINT Interval() const { return FInterval; }
    void SetInterval(UINT ms);
    // The timer runs while it is enabled, has an interval and has a handler.
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent handler);
    bool Running() const { return FTimerId != 0; }

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;

private:
    static void CALLBACK TimerProc(HWND hwnd, UINT msg, UINT_PTR id, DWORD time);
    void UpdateTimer();
    void StopTimer();
    void Tick();

    UINT_PTR FTimerId = 0;  // the thread's system timer while running, else 0
    bool FEnabled = true;
    UINT FInterval = 1000;
    TNotifyEvent FOnTimer;
};
