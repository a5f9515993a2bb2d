#include "zembrot_app.h"

#include <cmath>
#include <stdexcept>

#include "smooth/draw_led.h"
#include "ui.h"

namespace zbtest {

ZembrotApp::ZembrotApp(int showCommand) : FProcess(Beside(L"zembrot.exe"), {}, 0, showCommand) {
    if (!FProcess.Started()) throw std::runtime_error("zembrot.exe did not start");
    WaitUntil([&] { return (FWindow = FindTopLevel(FProcess.Id(), L"Zembrot")) != nullptr; },
              15000);
    if (!FWindow) throw std::runtime_error("no window captioned Zembrot (is there a display?)");
}

ZembrotApp::~ZembrotApp() {
    if (FProcess.Running()) Close(5000);
}

HWND ZembrotApp::Led() const {
    for (const ChildInfo& c : Children(FWindow))
        if (c.className == L"TAdvSmoothLedLabel") return c.hwnd;
    return nullptr;
}

HWND ZembrotApp::TrayWindow() const {
    HWND found = nullptr;
    for (HWND w = FindWindowExW(nullptr, nullptr, L"TTrayIconWindow", nullptr); w;
         w = FindWindowExW(nullptr, w, L"TTrayIconWindow", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == Id()) found = w;
    }
    return found;
}

bool ZembrotApp::Close(DWORD ms) {
    if (FWindow) PostMessageW(FWindow, WM_CLOSE, 0, 0);
    const bool ended = FProcess.Wait(ms);
    if (!ended) FProcess.Kill();
    return ended;
}

POINT LedSegmentCenter(HWND led, int figure, int segment) {
    RECT r{};
    GetClientRect(led, &r);
    const Gdiplus::RectF box(0, 0, static_cast<float>(r.right), static_cast<float>(r.bottom));
    const smooth::TLedLayout layout = smooth::LayoutLed(box, WindowText(led), false);
    if (figure < 0 || figure >= static_cast<int>(layout.Figures.size()) || segment < 0 ||
        segment > 6)
        throw std::out_of_range("no such LED segment");
    const Gdiplus::PointF c = layout.Figures[figure].Centers[segment];
    return {static_cast<LONG>(std::floor(c.X)), static_cast<LONG>(std::floor(c.Y))};
}

}  // namespace zbtest
