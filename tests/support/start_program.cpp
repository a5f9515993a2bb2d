/*
 * Puts a renamed copy of zbstart.exe into a folder named after this process's id, and sets PATH
 * and ZB_START_LOG for this process and the children it starts. The destructor restores the saved
 * PATH and removes the variable, the copy, the folder and the log.
 */
#include "start_program.h"

#include <windows.h>

#include <fstream>
#include <iterator>

#include "process.h"

namespace zbtest {

namespace {

std::wstring Variable(const wchar_t* name) {
    // With no buffer the size includes the terminator; the second call returns the length without
    // it, so a value of 3 characters gives 4, then 3.
    const DWORD n = GetEnvironmentVariableW(name, nullptr, 0);
    if (n == 0) return {};
    std::wstring value(n, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), n));
    return value;
}

}  // namespace

StartProgram::StartProgram(const std::wstring& service) : FPath(Variable(L"PATH")) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring id = std::to_wstring(GetCurrentProcessId());
    FDir = std::wstring(temp) + L"zbstart-" + id;
    FExe = FDir + L"\\" + service + L".exe";
    FLog = FDir + L".log";
    DeleteFileW(FLog.c_str());
    CreateDirectoryW(FDir.c_str(), nullptr);
    FCopied = CopyFileW(Beside(L"zbstart.exe").c_str(), FExe.c_str(), FALSE) != 0;
    // The folder goes first, so its copy is found ahead of a program of that name elsewhere on the
    // PATH.
    SetEnvironmentVariableW(L"PATH", (FDir + L";" + FPath).c_str());
    SetEnvironmentVariableW(L"ZB_START_LOG", FLog.c_str());
}

StartProgram::~StartProgram() {
    SetEnvironmentVariableW(L"ZB_START_LOG", nullptr);
    SetEnvironmentVariableW(L"PATH", FPath.c_str());
    // The copy must go first: RemoveDirectoryW removes only empty folders.
    DeleteFileW(FExe.c_str());
    RemoveDirectoryW(FDir.c_str());
    DeleteFileW(FLog.c_str());
}

std::string StartProgram::Log() const {
    std::ifstream in(FLog.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace zbtest
