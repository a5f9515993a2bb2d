// A form that cannot be made (unreadable resource, no window): the error box says
// why and the program ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "vcl/forms.h"

namespace {

// Plays each start-up failure in the child process of a death test and judges it by exit code and
// standard error. One form type has no resource to load; the other reads a stream whose window
// class belongs to no form. A substitute message-box function prints the error text instead of
// waiting for a user. The child exits with 0 only if CreateForm leaves both the form pointer and
// the main form null and Run returns.
class TUnreadableForm : public TForm {
public:
    static constexpr const char* StaticClassName = "TUnreadableForm";
    using TForm::TForm;
    static const TPublishedTable& Published() {
        static const TPublishedTable table;
        return table;
    }
};

TEST(CreateFormDeathTest, MissingResourceShowsTheErrorAndEndsTheProgram) {
    EXPECT_EXIT(
        {
            Application->SetMessageBoxFunction(
                [](HWND, const std::wstring& text, const std::wstring&, UINT flags) {
                    // MB_ICONERROR is 0x10, so the masked flag prints as the 16 that the expected
                    // pattern ends with.
                    std::fprintf(stderr, "box %ls|%u\n", text.c_str(),
                                 static_cast<unsigned>(flags & MB_ICONERROR));
                    return IDOK;
                });
            TUnreadableForm* form = reinterpret_cast<TUnreadableForm*>(1);
            Application->CreateForm(form);
            Application->Run();  // returns at once: there is no form to run
            std::exit(form == nullptr && Application->MainForm() == nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "box .*TUNREADABLEFORM.*\\|16");
}

// Its stream names the application's window class, which is not a form's.
class TStrangeClassForm : public TForm {
public:
    static constexpr const char* StaticClassName = "TStrangeClassForm";
    using TForm::TForm;
    static const TPublishedTable& Published() {
        static const TPublishedTable table;
        return table;
    }
    // Ignores the resource name and supplies its own stream, so loading gets past the missing
    // resource and the failure comes from making the window.
    void InitFromResource(const std::wstring&, const TPublishedTable& table) {
        InitFromStream(WriteFormStream(ParseFormText("object Form1: TApplication\nend\n")), table);
    }
};

TEST(CreateFormDeathTest, AWindowThatCannotBeMadeShowsTheErrorAndEndsTheProgram) {
    EXPECT_EXIT(
        {
            Application->SetMessageBoxFunction(
                [](HWND, const std::wstring& text, const std::wstring&, UINT) {
                    std::fprintf(stderr, "box %ls\n", text.c_str());
                    return IDOK;
                });
            TStrangeClassForm* form = nullptr;
            Application->CreateForm(form);
            Application->Run();
            std::exit(form == nullptr && Application->MainForm() == nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "box .*window class TApplication");
}

}  // namespace
