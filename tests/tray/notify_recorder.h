#pragma once
// Stands in for the shell's notify call and keeps what each call was given.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "vcl/trayicon.h"

struct NotifyCall {
    DWORD message;
    HWND wnd;
    UINT id;
    UINT flags;
    UINT callbackMessage;
    HICON icon;
    std::wstring tip;
};

class NotifyRecorder : public ::testing::Test {
protected:
    void SetUp() override {
        TTrayIcon::SetNotifyFunction([this](DWORD message, NOTIFYICONDATAW* d) -> BOOL {
            calls.push_back({message, d->hWnd, d->uID, d->uFlags, d->uCallbackMessage, d->hIcon,
                             std::wstring(d->szTip)});
            if (onCall) onCall(message);
            return answer ? answer(message) : TRUE;
        });
    }
    void TearDown() override { TTrayIcon::SetNotifyFunction({}); }

    int Count(DWORD message) const {
        int n = 0;
        for (const NotifyCall& c : calls) n += c.message == message;
        return n;
    }

    std::vector<NotifyCall> calls;
    std::function<BOOL(DWORD)> answer;  // the shell's reply; TRUE when unset
    std::function<void(DWORD)> onCall;  // runs during the call
};
