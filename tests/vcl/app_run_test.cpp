// Run: shows the main form, dispatches until the main form is closed.
#include <gtest/gtest.h>

#include "restore.h"
#include "window_test_form.h"

namespace {

TEST(AppRun, ShowsTheMainFormAndEndsWhenItCloses) {
    RequireDisplay();
    std::vector<std::wstring> boxes;
    const zbtest::ScopedSeam boxSeam(
        Application, &TApplication::SetMessageBoxFunction,
        [&boxes](HWND, const std::wstring& text, const std::wstring&, UINT) {
            boxes.push_back(text);
            return IDOK;
        });
    TFormRecord record;
    TTestForm* form = TestFormHolder::CreateMain(record);
    HWND h = form->Handle();
    EXPECT_FALSE(IsWindowVisible(h));
    // A handler that fails inside the loop, then the close button.
    form->Label1->OnDblClick = [](TObject*) { throw Exception(L"In the loop"); };
    PostMessageW(form->Label1->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageW(h, WM_CLOSE, 0, 0);
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(IsWindowVisible(h)) << "Run showed it; the end of the program hides it";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], L"In the loop.");
    EXPECT_EQ(record.destroys, 0);
    // No WM_QUIT is left behind for later loops.
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
    delete form;
    EXPECT_EQ(record.destroys, 1);
}

}  // namespace
