// A form whose resource cannot be read: the error box says why and the program ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "vcl/forms.h"

namespace {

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
                    std::fprintf(stderr, "box %ls|%u\n", text.c_str(), flags & MB_ICONERROR);
                    return IDOK;
                });
            TUnreadableForm* form = reinterpret_cast<TUnreadableForm*>(1);
            Application->CreateForm(form);
            Application->Run();  // returns at once: there is no form to run
            std::exit(form == nullptr && Application->MainForm() == nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "box .*TUNREADABLEFORM.*\\|16");
}

}  // namespace
