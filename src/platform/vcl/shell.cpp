#include "vcl/shell.h"

namespace {

// The shell library, loaded once at the first call and kept.
HMODULE ShellLibrary() {
    static const HMODULE shell = LoadLibraryW(L"shell32.dll");
    return shell;
}

// Its function of that name, or null. F names the type only (decltype): taking
// the function's address would import it.
template <class F>
F ShellProc(const char* name) {
    const HMODULE shell = ShellLibrary();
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
