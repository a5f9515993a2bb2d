#pragma once
// The real TForm1, loaded from the program's own form resource, in this process.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "form_access.h"
#include "rtl/sysutils.h"
#include "unit_zembrot.h"

// A conversation that answers from the test, recording what it was asked.
class TStubConv : public TDdeClientConv {
public:
    TStubConv() : TDdeClientConv(nullptr) {}
    bool SetLink(const std::wstring& service, const std::wstring& topic) override;
    char* RequestData(const std::wstring& item) override;
    void CloseLink() override;

    bool accept = true;
    // The reply bytes (nullptr: no data); may throw to simulate a failure.
    std::function<char*()> reply;
    std::vector<std::wstring> services;
    int requests = 0;
    int closes = 0;
    bool open = false;
};

// A reply buffer as RequestData makes it.
char* MakeReply(const std::string& bytes);

// A top-level window of the given class, put in the foreground.
class TForegroundWindow {
public:
    explicit TForegroundWindow(const wchar_t* className);
    ~TForegroundWindow();
    HWND Handle() const { return FHandle; }

private:
    std::wstring FClass;
    HWND FHandle = nullptr;
};

// Creates TForm1 from the resource with a fixed clock, its timer stopped, and a
// stub conversation in place of the real one.
class FormFixture {
public:
    explicit FormFixture(TDateTime now);
    // The clock gives these values in turn, then stays at the last one.
    explicit FormFixture(std::vector<TDateTime> clock);
    ~FormFixture();
    TForm1& Form() { return *FForm; }
    TStubConv& Conv() { return *FConv; }
    void SetNow(TDateTime now) { FNow = now; }
    // Reads of the clock so far.
    int ClockReads() const { return FReads; }
    void Tick() { FForm->Timer1Timer(FForm->Timer1); }
    std::wstring LedText();
    std::wstring DateText();
    std::wstring Hint();

private:
    void Create();
    TDateTime FNow = 0;
    std::vector<TDateTime> FScript;
    int FReads = 0;
    TForm1* FForm = nullptr;
    TStubConv* FConv = nullptr;
};
