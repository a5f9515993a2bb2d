#include "vcl/shell.h"

namespace {

// The shell library's function of that name, or null. Loaded once and kept.
// F names the type only (decltype): taking the function's address would import it.
template <class F>
F ShellProc(const char* name) {
    static const HMODULE shell = LoadLibraryW(L"shell32.dll");
    const FARPROC proc = shell ? GetProcAddress(shell, name) : nullptr;
    // Through void (*)(): a cast between function pointer types GCC leaves unwarned.
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(proc));
}

}  // namespace

BOOL vclshell::Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data) {
    static const auto proc = ShellProc<decltype(&::Shell_NotifyIconW)>("Shell_NotifyIconW");
    return proc ? proc(message, data) : FALSE;
}

HINSTANCE vclshell::ShellExecuteW(HWND owner, const wchar_t* verb, const wchar_t* file,
                                  const wchar_t* parameters, const wchar_t* directory, int show) {
    static const auto proc = ShellProc<decltype(&::ShellExecuteW)>("ShellExecuteW");
    return proc ? proc(owner, verb, file, parameters, directory, show)
                : reinterpret_cast<HINSTANCE>(SE_ERR_DLLNOTFOUND);
}
