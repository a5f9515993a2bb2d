#pragma once
// Class library: the shell's calls (shell32.dll). The library is loaded at the
// first call, not at the program's start: no window needs it to appear.
#include <windows.h>
#include <shellapi.h>

namespace vclshell {

// Shell_NotifyIconW; FALSE when the shell library is not there.
BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data);
// ShellExecuteW; SE_ERR_DLLNOTFOUND when the shell library is not there.
HINSTANCE ShellExecuteW(HWND owner, const wchar_t* verb, const wchar_t* file,
                        const wchar_t* parameters, const wchar_t* directory, int show);

}  // namespace vclshell
