// Time of one DDE exchange as the program makes it (connect, request the
// address, disconnect) against the fake browser fixture. Prints microseconds.
//   dde_exchange [rounds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rtl/sysstr.h"
#include "vcl/ddeman.h"

namespace {

// Starts the fake browser from this program's own directory, waits until its service accepts a
// connect, then times the rounds through a single TDdeClientConv and sorts the times for the
// summary. Once started, the child is ended on success and failure alike. The exit code is 0 when
// every round got a reply, 2 when some did not, and 1 when the child did not start or come up.
std::wstring Beside(const std::wstring& file) {
    wchar_t path[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring p(path, n);
    // Keeps the last separator: in C:\b\x.exe it is at index 4, so five characters stay. With
    // none, npos + 1 wraps to 0 and only the file name is left.
    return p.substr(0, p.find_last_of(L"\\/") + 1) + file;
}

// Waits until the service answers a bare connect.
bool WaitForService(const char* service, DWORD ms) {
    const DWORD inst = DdeInstance();
    HSZ s = DdeCreateStringHandleA(inst, service, CP_WINANSI);
    HSZ t = DdeCreateStringHandleA(inst, "WWW_GetWindowInfo", CP_WINANSI);
    bool up = false;
    // The unsigned difference stays right when the tick count wraps.
    for (DWORD start = GetTickCount(); !up && GetTickCount() - start < ms; Sleep(20)) {
        if (HCONV c = DdeConnect(inst, s, t, nullptr)) {
            DdeDisconnect(c);
            up = true;
        }
    }
    DdeFreeStringHandle(inst, s);
    DdeFreeStringHandle(inst, t);
    return up;
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is no number gives 0 and is raised to 1, so the times are never empty below.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    std::wstring cmd = L"\"" + Beside(L"fake_browser.exe") + L"\" --service ZbBench --parent " +
                       std::to_wstring(GetCurrentProcessId());
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        std::fprintf(stderr, "fake_browser.exe did not start (error %lu)\n", GetLastError());
        return 1;
    }
    CloseHandle(pi.hThread);
    int rc = 0;
    if (!WaitForService("ZbBench", 15000)) {
        std::fprintf(stderr, "the fake browser did not come up (is there a display?)\n");
        rc = 1;
    } else {
        TDdeClientConv conv(nullptr);
        std::vector<double> us;
        us.reserve(rounds);
        LARGE_INTEGER f, t0, t1;
        QueryPerformanceFrequency(&f);
        int answered = 0;
        for (int i = 0; i < rounds; ++i) {
            QueryPerformanceCounter(&t0);
            char* reply = nullptr;
            if (conv.SetLink(L"ZbBench", L"WWW_GetWindowInfo")) reply = conv.RequestData(L"0xffffffff");
            conv.CloseLink();
            // The clock stops before StrDispose, so freeing the reply is not timed.
            QueryPerformanceCounter(&t1);
            answered += reply ? 1 : 0;
            StrDispose(reply);
            us.push_back(1e6 * double(t1.QuadPart - t0.QuadPart) / double(f.QuadPart));
        }
        std::sort(us.begin(), us.end());
        double sum = 0;
        for (double u : us) sum += u;
        // With 1000 sorted times the median is us[500] and the 95% figure us[950]; with one, both
        // are us[0].
        std::printf("dde_exchange: %d rounds, %d answered; microseconds per connect+request+"
                    "disconnect: mean %.0f, median %.0f, min %.0f, 95%% %.0f, max %.0f\n",
                    rounds, answered, sum / rounds, us[us.size() / 2], us.front(),
                    us[us.size() * 95 / 100], us.back());
        rc = answered == rounds ? 0 : 2;
    }
    TerminateProcess(pi.hProcess, 0);
    // TerminateProcess returns before the process has ended, hence the wait.
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hProcess);
    return rc;
}
