#pragma once
// A copy of the start-attempt fixture (zbstart.exe) under a service's name beside
// the test program, where WinExec finds it, and the log it writes each start to.
// The log's name goes into this process's environment, so children started
// meanwhile (the program under test) hand it on too.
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
    std::wstring FExe;
    std::wstring FLog;
    bool FCopied = false;
};

}  // namespace zbtest
