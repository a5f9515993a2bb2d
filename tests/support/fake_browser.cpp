/*
 * Creates a named memory block, starts fake_browser.exe with the block's name among its arguments,
 * and waits until the program reports itself ready there. Later changes take the same path: they
 * are written into the block, announced with a sent window message, and confirmed by a counter in
 * the block. A failed constructor leaves its reason in FError, and the methods check FShared or
 * FStarted before they use the block or the window.
 */
#include "fake_browser.h"

#include <cstring>

namespace zbtest {

namespace {

// The process id keeps test programs running side by side apart, the interlocked serial keeps
// instances within one process apart, and the tick count helps when a process id is used again.
std::wstring NewMappingName() {
    static LONG serial = 0;
    return L"Local\\ZbFakeBrowser-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(InterlockedIncrement(&serial)) + L"-" + std::to_wstring(GetTickCount());
}

// A reply beyond ReplyCapacity (4194304 bytes) is cut there. replySize marks the valid part: after
// a shorter reply, bytes of the earlier one remain in the buffer behind it.
void WriteSettings(FakeBrowserShared& s, FakeMode mode, const std::string& bytes) {
    s.mode = static_cast<LONG>(mode);
    const std::size_t cap = FakeBrowserShared::ReplyCapacity;
    const std::size_t n = bytes.size() < cap ? bytes.size() : cap;
    std::memcpy(s.reply, bytes.data(), n);
    s.replySize = static_cast<DWORD>(n);
}

// The numbers are the fixture's exit codes, so both programs must agree on them.
std::wstring StartError(DWORD code) {
    switch (code) {
    case 2:
        return L"fake_browser.exe found no shared memory of its controller";
    case 4:
        return L"fake_browser.exe could not open its window: no display? (run under xvfb-run)";
    case 5:
        return L"fake_browser.exe could not start DDE";
    case 6:
        return L"fake_browser.exe could not register its DDE service";
    default:
        return L"fake_browser.exe ended at start (exit code " + std::to_wstring(code) + L")";
    }
}

}  // namespace

FakeBrowser::FakeBrowser(const FakeBrowserOptions& o) {
    const std::wstring name = NewMappingName();
    // INVALID_HANDLE_VALUE asks for memory backed by the paging file, which starts zeroed: ready
    // and all counters begin at 0.
    FMapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                  sizeof(FakeBrowserShared), name.c_str());
    if (FMapping)
        FShared = static_cast<FakeBrowserShared*>(
            MapViewOfFile(FMapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(FakeBrowserShared)));
    if (!FShared) {
        FError = L"no shared memory for the fake browser";
        return;
    }
    // Must come before the process starts, since the fixture reads these settings at its start.
    WriteSettings(*FShared, o.mode, o.reply);
    FShared->lateMs = o.lateMs;

    std::vector<std::wstring> args = {
        L"--class",   o.windowClass, L"--title",  o.title,
        L"--service", o.service,     L"--topic",  o.topic,
        L"--control", name,          L"--parent", std::to_wstring(GetCurrentProcessId())};
    if (o.foreground) args.push_back(L"--foreground");
    FProcess = ChildProcess(L"fake_browser.exe", args);
    if (!FProcess.Started()) {
        FError =
            L"fake_browser.exe did not start (error " + std::to_wstring(FProcess.Error()) + L")";
        return;
    }
    // The wait also ends when the process dies, so a failed start does not use up the 20 seconds;
    // ready is then checked again to tell the two outcomes apart.
    const bool ready = WaitUntil([&] { return FShared->ready == 1 || !FProcess.Running(); }, 20000);
    if (!ready || FShared->ready != 1) {
        FError = FProcess.Running() ? L"fake_browser.exe not ready in time"
                                    : StartError(FProcess.ExitCode());
        FProcess.Kill();
        return;
    }
    FWindow = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(FShared->hwnd));
    FStarted = true;
}

FakeBrowser::~FakeBrowser() {
    Close();
    if (FShared) UnmapViewOfFile(FShared);
    if (FMapping) CloseHandle(FMapping);
}

bool FakeBrowser::Close() {
    if (!FProcess.Running()) return true;
    if (FWindow) PostMessageW(FWindow, WM_CLOSE, 0, 0);
    if (FProcess.Wait(5000)) return true;
    FProcess.Kill();
    return false;
}

bool FakeBrowser::Apply() {
    if (!FStarted || !FProcess.Running()) return false;
    // Sampled before the send: a message that returns without moving the counter counts as not
    // applied.
    const LONG before = FShared->applied;
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(FWindow, WM_FAKE_APPLY, 0, 0, SMTO_ABORTIFHUNG, 5000, &result))
        return false;
    return FShared->applied != before;
}

bool FakeBrowser::SetReply(const std::string& bytes) {
    return Set(static_cast<FakeMode>(FShared ? FShared->mode : 0), bytes);
}

bool FakeBrowser::SetMode(FakeMode mode) {
    if (!FShared) return false;
    FShared->mode = static_cast<LONG>(mode);
    return Apply();
}

bool FakeBrowser::Set(FakeMode mode, const std::string& bytes) {
    if (!FShared) return false;
    WriteSettings(*FShared, mode, bytes);
    return Apply();
}

bool FakeBrowser::BringToFront() {
    DWORD_PTR result = 0;
    return FStarted &&
           SendMessageTimeoutW(FWindow, WM_FAKE_FOREGROUND, 0, 0, SMTO_ABORTIFHUNG, 5000,
                               &result) &&
           result != 0;
}

std::string FakeBrowser::LastItem() const {
    if (!FShared) return {};
    return std::string(FShared->lastItem, strnlen(FShared->lastItem, sizeof FShared->lastItem));
}

}  // namespace zbtest
