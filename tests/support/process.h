#pragma once
// Small process helpers for tests: programs beside the test exe, started,
// waited for and ended again. Nothing here is ever left running.
#include <windows.h>

#include <string>
#include <vector>

#include "pump.h"  // WaitUntil, for what a child process does

namespace zbtest {

// The folder of the running test program, with a trailing backslash.
std::wstring ExeDir();
// A file beside the running test program.
std::wstring Beside(const std::wstring& file);
// One argument quoted for a command line (CommandLineToArgvW rules).
std::wstring QuoteArg(const std::wstring& arg);

// A started child process. Move-only; the destructor kills it if it still runs.
class ChildProcess {
public:
    ChildProcess() = default;
    // Starts exe (a full path, or a file name beside the test program) with the
    // arguments, each quoted, and the show command (when not -1) as its first show
    // state. On failure Started() is false and Error() tells why.
    ChildProcess(const std::wstring& exe, const std::vector<std::wstring>& args,
                 DWORD creationFlags = 0, int showCommand = -1);
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return FProcess != nullptr; }
    DWORD Error() const { return FError; }
    DWORD Id() const { return FId; }
    HANDLE Handle() const { return FProcess; }
    bool Running() const;
    // True when the process has ended within ms.
    bool Wait(DWORD ms) const;
    // The exit code, or STILL_ACTIVE.
    DWORD ExitCode() const;
    // Ends it at once (if it runs) and waits for it to be gone.
    void Kill();

private:
    void Close();
    HANDLE FProcess = nullptr;
    DWORD FId = 0;
    DWORD FError = 0;
};

}  // namespace zbtest
