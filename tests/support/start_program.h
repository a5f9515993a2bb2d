#pragma once
// A copy of the start-attempt fixture (zbstart.exe) under a service's name, in a
// folder of this process's own on the PATH, where WinExec finds it (not beside
// the test programs: test programs running side by side would share that copy),
// and the log it writes each start to. The PATH and the log's name go into this
// process's environment, so children started meanwhile (the program under test)
// hand them on too.
#include <string>

namespace zbtest {

class StartProgram {
public:
    explicit StartProgram(const std::wstring& service);
    ~StartProgram();
    StartProgram(const StartProgram&) = delete;
    StartProgram& operator=(const StartProgram&) = delete;

    bool Copied() const { return FCopied; }
    // One line per start: its arguments, a tab, its show state.
    std::string Log() const;

private:
    std::wstring FDir;
    std::wstring FExe;
    std::wstring FLog;
    std::wstring FPath;
    bool FCopied = false;
};

}  // namespace zbtest
