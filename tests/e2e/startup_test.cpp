// What the program makes to start: its window appears without the shell library
// and without the notification icon's window, which come with the first minimise.
#include <gtest/gtest.h>

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

#include "process.h"
#include "wine_tray.h"
#include "zembrot_app.h"

using namespace zbtest;

namespace {

// The lower-case file names of the modules loaded in a process.
std::vector<std::wstring> ModulesOf(DWORD pid) {
    // An empty result means that the process could not be opened or its modules could not be
    // listed.
    std::vector<std::wstring> names;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) return names;
    std::vector<HMODULE> modules(256);
    DWORD bytes = 0;
    if (EnumProcessModules(process, modules.data(), DWORD(modules.size() * sizeof(HMODULE)),
                           &bytes)) {
        // The reported byte count is what the full list needs and may exceed the buffer, so the
        // list stops at 256 modules.
        modules.resize(std::min<size_t>(modules.size(), bytes / sizeof(HMODULE)));
        for (HMODULE m : modules) {
            wchar_t name[MAX_PATH];
            const DWORD n = GetModuleBaseNameW(process, m, name, MAX_PATH);
            std::wstring s(name, n);
            for (wchar_t& c : s) c = wchar_t(towlower(c));
            names.push_back(s);
        }
    }
    CloseHandle(process);
    return names;
}

// The comparison is exact, so dll must be given in lower case. An unreadable module list also
// yields false.
bool Loaded(DWORD pid, const std::wstring& dll) {
    const std::vector<std::wstring> modules = ModulesOf(pid);
    return std::find(modules.begin(), modules.end(), dll) != modules.end();
}

TEST(StartUp, TheShellLibraryAndTheIconWindowComeWithTheFirstMinimise) {
    ZembrotApp app;
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(app.Led()); }, 5000));
    // Proves that the list can be read; otherwise the two checks for absent DLLs below would pass
    // on an empty one.
    ASSERT_TRUE(Loaded(app.Id(), L"gdiplus.dll")) << "the module list is readable";
    EXPECT_FALSE(Loaded(app.Id(), L"shell32.dll"));
    EXPECT_FALSE(Loaded(app.Id(), L"comctl32.dll"));
    EXPECT_EQ(app.TrayWindow(), nullptr);

    PostMessageW(app.Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // The icon is waited for first, so that the module and window checks below do not run ahead of
    // the program.
    EXPECT_TRUE(WaitUntil([&] { return WineTrayIcons().size() == 1; }, 6000));
    EXPECT_TRUE(Loaded(app.Id(), L"shell32.dll"));
    EXPECT_NE(app.TrayWindow(), nullptr);
    EXPECT_TRUE(app.Close());
}

}  // namespace
