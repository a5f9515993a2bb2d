/*
 * Builds paths and quoted command lines, and owns the handle of a child process from start to end.
 * A null FProcess stands for no process, whether never started, failed or moved away, and the
 * waiting and killing methods accept that state.
 */
#include "process.h"

namespace zbtest {

std::wstring ExeDir() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        // A path that does not fit is cut and n equals the buffer size, so only a smaller n proves
        // it complete. The buffer grows from 260 to 520 and so on.
        DWORD n = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::wstring Beside(const std::wstring& file) { return ExeDir() + file; }

std::wstring QuoteArg(const std::wstring& arg) {
    // An empty argument needs its quotes, or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    std::wstring out = L"\"";
    std::size_t slashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++slashes;
            continue;
        }
        // Backslashes before a quote double, and the quote gets one of its own.
        out.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
        slashes = 0;
        out += c;
    }
    // Trailing backslashes double, or the last would escape the closing quote.
    out.append(slashes * 2, L'\\');
    out += L'"';
    return out;
}

ChildProcess::ChildProcess(const std::wstring& exe, const std::vector<std::wstring>& args,
                           DWORD creationFlags, int showCommand) {
    const bool full = exe.find_first_of(L"\\/:") != std::wstring::npos;
    const std::wstring path = full ? exe : Beside(exe);
    std::wstring cmd = QuoteArg(path);
    for (const auto& a : args) cmd += L" " + QuoteArg(a);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    if (showCommand >= 0) {
        si.dwFlags = STARTF_USESHOWWINDOW;
        si.wShowWindow = static_cast<WORD>(showCommand);
    }
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write to the command line, hence the modifiable buffer.
    if (!CreateProcessW(path.c_str(), &cmd[0], nullptr, nullptr, FALSE, creationFlags, nullptr,
                        nullptr, &si, &pi)) {
        FError = GetLastError();
        return;
    }
    CloseHandle(pi.hThread);
    FProcess = pi.hProcess;
    FId = pi.dwProcessId;
}

ChildProcess::~ChildProcess() {
    Kill();
    Close();
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : FProcess(other.FProcess), FId(other.FId), FError(other.FError) {
    // The source gives up the handle, so its destructor neither kills the process nor closes the
    // handle twice.
    other.FProcess = nullptr;
    other.FId = 0;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        // The process held so far is ended before its handle is replaced.
        Kill();
        Close();
        FProcess = other.FProcess;
        FId = other.FId;
        FError = other.FError;
        other.FProcess = nullptr;
        other.FId = 0;
    }
    return *this;
}

bool ChildProcess::Running() const { return FProcess && !Wait(0); }

bool ChildProcess::Wait(DWORD ms) const {
    return !FProcess || WaitForSingleObject(FProcess, ms) == WAIT_OBJECT_0;
}

DWORD ChildProcess::ExitCode() const {
    // Also the result when there is no process at all.
    DWORD code = STILL_ACTIVE;
    if (FProcess) GetExitCodeProcess(FProcess, &code);
    return code;
}

void ChildProcess::Kill() {
    if (!Running()) return;
    TerminateProcess(FProcess, 1);
    // TerminateProcess only starts the ending, so this waits up to 10 seconds for it.
    WaitForSingleObject(FProcess, 10000);
}

void ChildProcess::Close() {
    if (FProcess) CloseHandle(FProcess);
    FProcess = nullptr;
}

}  // namespace zbtest
