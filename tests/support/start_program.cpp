#include "start_program.h"

#include <windows.h>

#include <fstream>
#include <iterator>

#include "process.h"

namespace zbtest {

StartProgram::StartProgram(const std::wstring& service) : FExe(Beside(service + L".exe")) {
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    FLog = std::wstring(dir) + L"zbstart-" + std::to_wstring(GetCurrentProcessId()) + L".log";
    DeleteFileW(FLog.c_str());
    FCopied = CopyFileW(Beside(L"zbstart.exe").c_str(), FExe.c_str(), FALSE) != 0;
    SetEnvironmentVariableW(L"ZB_START_LOG", FLog.c_str());
}

StartProgram::~StartProgram() {
    SetEnvironmentVariableW(L"ZB_START_LOG", nullptr);
    DeleteFileW(FExe.c_str());
    DeleteFileW(FLog.c_str());
}

std::string StartProgram::Log() const {
    std::ifstream in(FLog.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace zbtest
