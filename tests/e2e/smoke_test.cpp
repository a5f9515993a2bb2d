/*
 * Starts zembrot.exe from the test's own folder, polls about ten seconds for its window by title,
 * asks it to close and expects the process to end.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <string>

static std::wstring Beside(const wchar_t* file) {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring p(path);
    return p.substr(0, p.find_last_of(L"\\/") + 1) + file;
}

TEST(Smoke, WindowAppears) {
    // The quotes keep a path with spaces together; CreateProcessW needs a writable buffer.
    std::wstring cmd = L"\"" + Beside(L"zembrot.exe") + L"\"";
    STARTUPINFOW si{sizeof si};
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(CreateProcessW(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    HWND w = nullptr;
    for (int i = 0; i < 100 && !w; ++i) { Sleep(100); w = FindWindowW(nullptr, L"Zembrot"); }
    EXPECT_NE(w, nullptr);
    if (w) PostMessageW(w, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 10000), WAIT_OBJECT_0);
    CloseHandle(pi.hThread); CloseHandle(pi.hProcess);
}
