// The tooltip texts live in explorer.exe: the request and the buffer that the
// tooltip control fills are placed in that process and read back from it.
#include "wine_tray.h"

#include <commctrl.h>

#include <algorithm>
#include <map>

namespace {

// One page in another process, released with it.
class RemotePage {
public:
    explicit RemotePage(HWND owner) {
        DWORD pid = 0;
        GetWindowThreadProcessId(owner, &pid);
        FProcess =
            OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
        // Base() stays null when either the process cannot be opened or the page cannot be
        // allocated, so callers check it before Write or Read.
        if (FProcess)
            FBase = static_cast<char*>(
                VirtualAllocEx(FProcess, nullptr, 4096, MEM_COMMIT, PAGE_READWRITE));
    }
    ~RemotePage() {
        // MEM_RELEASE requires size 0 and frees the whole allocation; it needs the process handle,
        // which is therefore closed afterwards.
        if (FBase) VirtualFreeEx(FProcess, FBase, 0, MEM_RELEASE);
        if (FProcess) CloseHandle(FProcess);
    }
    RemotePage(const RemotePage&) = delete;
    RemotePage& operator=(const RemotePage&) = delete;

    char* Base() const { return FBase; }
    bool Write(size_t offset, const void* data, size_t size) const {
        return WriteProcessMemory(FProcess, FBase + offset, data, size, nullptr);
    }
    bool Read(size_t offset, void* data, size_t size) const {
        return ReadProcessMemory(FProcess, FBase + offset, data, size, nullptr);
    }

private:
    HANDLE FProcess = nullptr;
    char* FBase = nullptr;
};

// The tool window and the text of a tooltip control's one tool.
bool ReadTool(HWND tooltip, HWND& tool, std::wstring& text) {
    RemotePage page(tooltip);
    if (!page.Base()) return false;
    // The page holds the structure at offset 0 and the text at 1024. 256 characters of 2 bytes end
    // at 1536, well inside the 4096 bytes.
    constexpr size_t kText = 1024;
    constexpr size_t kChars = 256;
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    // An address in the tooltip's process, not in this one: the control writes through it there.
    ti.lpszText = reinterpret_cast<LPWSTR>(page.Base() + kText);
    if (!page.Write(0, &ti, sizeof ti)) return false;
    // Index 0 asks for the first tool; the answer fills in the tool's window and id, by which the
    // text is then requested.
    if (!SendMessageW(tooltip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(page.Base())))
        return false;
    if (!page.Read(0, &ti, sizeof ti)) return false;
    // The structure read back may carry another text pointer, so it is aimed at the page again.
    ti.lpszText = reinterpret_cast<LPWSTR>(page.Base() + kText);
    // Empties the text first, so that a request that writes nothing yields an empty string.
    wchar_t zero = 0;
    page.Write(kText, &zero, sizeof zero);
    page.Write(0, &ti, sizeof ti);
    SendMessageW(tooltip, TTM_GETTEXTW, kChars, reinterpret_cast<LPARAM>(page.Base()));
    // The extra zeroed element keeps the string terminated even if all 256 characters are filled.
    wchar_t buf[kChars + 1] = {};
    if (!page.Read(kText, buf, kChars * sizeof(wchar_t))) return false;
    tool = ti.hwnd;
    text = buf;
    return true;
}

}  // namespace

HWND WineTrayWindow() { return FindWindowW(L"__winex11_standalone_tray", nullptr); }

std::vector<WineTrayIcon> WineTrayIcons() {
    std::vector<WineTrayIcon> icons;
    HWND tray = WineTrayWindow();
    if (!tray) return icons;

    // Tooltip texts are gathered first, keyed by the tool window, which for a tray tooltip is the
    // icon's own window.
    std::map<HWND, std::wstring> tips;
    for (HWND w = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); w;
         w = FindWindowExW(nullptr, w, TOOLTIPS_CLASSW, nullptr)) {
        HWND tool = nullptr;
        std::wstring text;
        // Tooltips of other owners are passed over before anything is placed in their process.
        if (GetWindow(w, GW_OWNER) == tray && ReadTool(w, tool, text)) tips[tool] = text;
    }
    for (HWND c = FindWindowExW(tray, nullptr, L"__winex11_tray_icon", nullptr); c;
         c = FindWindowExW(tray, c, L"__winex11_tray_icon", nullptr)) {
        if (!IsWindowVisible(c)) continue;
        // An icon without a known tooltip gets an empty text, since the map lookup creates one.
        WineTrayIcon icon{c, {}, tips[c]};
        GetWindowRect(c, &icon.screenRect);
        icons.push_back(icon);
    }
    // Windows are enumerated in z-order, so sorting by left edge gives the order seen on the
    // screen.
    std::sort(icons.begin(), icons.end(), [](const WineTrayIcon& a, const WineTrayIcon& b) {
        return a.screenRect.left < b.screenRect.left;
    });
    return icons;
}

void PostToWineTrayIcon(HWND icon, UINT mouseMsg) {
    // Posted, so this returns before the icon handles the message. The point (4, 4) is in the
    // icon's client coordinates, x in the low word and y in the high word.
    PostMessageW(icon, mouseMsg, 0, MAKELPARAM(4, 4));
}
