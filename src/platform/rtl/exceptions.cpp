// EOSError from the calling thread's last Win32 error, with the system's text.
#include <windows.h>

#include "rtl/sysstr.h"
#include "rtl/sysutils.h"

namespace {

std::wstring SystemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message;
    if (n != 0 && text) message.assign(text, n);
    if (text) LocalFree(text);
    // The system's texts end in a line break.
    while (!message.empty() && message.back() <= L' ') message.pop_back();
    if (message.empty()) message = L"System error " + IntToStr(code);
    return message;
}

}  // namespace

void RaiseLastOSError(const std::wstring& context) {
    const DWORD code = GetLastError();  // before anything else can change it
    std::wstring message =
        code == 0 ? std::wstring(L"A call to an OS function failed") : SystemMessage(code);
    if (!context.empty()) message = context + L": " + message;
    throw EOSError(std::move(message), code);
}
