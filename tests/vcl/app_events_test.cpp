// The application object: main form, minimised mark and its events, error boxes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "window_test_form.h"

namespace {

// Checks the Application object against real windows: which form becomes the main one, how
// minimising marks the application, and how exceptions end up in a message box. BoxRecorder
// replaces the box with one that stores its arguments, and MainForm creates a form through the
// application and deletes it at the end of its scope. Application is shared by the tests, so both
// undo their effect on it. A TFormRecord gathers what the form's handlers saw and is declared
// before the form, which still reports to it while being destroyed.
struct Box {
    HWND owner;
    std::wstring text, caption;
    UINT flags;
};

// Records the error boxes instead of showing them.
class BoxRecorder {
public:
    // The installed function holds this, so the recorder must stay where it is until its
    // destructor takes the function out. IDOK stands for the user's answer.
    BoxRecorder() {
        Application->SetMessageBoxFunction(
            [this](HWND owner, const std::wstring& text, const std::wstring& caption, UINT flags) {
                boxes.push_back({owner, text, caption, flags});
                return IDOK;
            });
    }
    ~BoxRecorder() { Application->SetMessageBoxFunction(nullptr); }
    std::vector<Box> boxes;
};

// The main form for one test, freed at its end.
class MainForm {
public:
    explicit MainForm(TFormRecord& record) : FForm(TestFormHolder::CreateMain(record)) {}
    // The form is deleted here although Application is its owner. Afterwards
    // Application->MainForm() is null again, so the next form created can become the main one.
    ~MainForm() { delete FForm; }
    TTestForm* operator->() const { return FForm; }
    TTestForm* Get() const { return FForm; }

private:
    TTestForm* FForm;
};

TEST(AppEvents, StartsWithTitleIconAndHiddenWindow) {
    RequireDisplay();
    EXPECT_EQ(Application->Title(), L"vcl_tests");
    EXPECT_NE(Application->Icon(), nullptr);
    EXPECT_FALSE(IsWindowVisible(Application->Handle()));
    EXPECT_NE(GetWindowLongPtrW(Application->Handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0)
        << "the application's window stays off the taskbar";
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(AppEvents, CreateFormMakesTheFirstFormTheMainOneOnTheTaskbar) {
    RequireDisplay();
    // Set before the form is made, because its window already exists when CreateMain returns and
    // its taskbar style is fixed by then.
    Application->MainFormOnTaskBar = true;
    TFormRecord first, second;
    {
        MainForm main(first);
        EXPECT_EQ(Application->MainForm(), main.Get());
        EXPECT_EQ(main->Owner(), Application);
        ASSERT_TRUE(main->HandleAllocated());
        EXPECT_EQ(first.creates, 1);
        HWND h = main->Handle();
        EXPECT_NE(GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
        // WS_EX_APPWINDOW and the lack of an owner give this window its taskbar button. The second
        // form below has neither: it is owned by the application's window and stays off the
        // taskbar.
        EXPECT_EQ(GetWindow(h, GW_OWNER), nullptr);
        EXPECT_EQ(SendMessageW(h, WM_GETICON, ICON_BIG, 0),
                  reinterpret_cast<LRESULT>(Application->Icon()));

        TTestForm* other = TestFormHolder::CreateMain(second);
        EXPECT_EQ(Application->MainForm(), main.Get()) << "the first form stays the main one";
        EXPECT_EQ(GetWindowLongPtrW(other->Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
        EXPECT_EQ(GetWindow(other->Handle(), GW_OWNER), Application->Handle());
        // Closing a form that is not the main one hides it and ends nothing.
        other->Show();
        SendMessageW(other->Handle(), WM_CLOSE, 0, 0);
        EXPECT_FALSE(IsWindowVisible(other->Handle()));
        MSG quit;
        // A quit message in the queue would mean that the close had ended the program. PM_NOREMOVE
        // looks without taking it out.
        EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
        delete other;
        EXPECT_EQ(second.destroys, 1);
    }
    EXPECT_EQ(first.destroys, 1);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(AppEvents, ExceptionInOnCreateShowsTheBoxAndTheWindowIsMadeAllTheSame) {
    RequireDisplay();
    BoxRecorder recorder;
    TFormRecord record;
    // Must be set before the form is built, since OnCreate runs during creation.
    record.throwInCreate = true;
    MainForm main(record);
    EXPECT_EQ(record.creates, 1);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, L"Cannot start the counter.");
    EXPECT_EQ(recorder.boxes[0].caption, L"vcl_tests");
    EXPECT_EQ(recorder.boxes[0].flags, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(Application->MainForm(), main.Get());
    EXPECT_TRUE(IsWindow(main->Handle()));
    EXPECT_NE(main->Label1, nullptr);
}

TEST(AppEvents, ErrorBoxTexts) {
    RequireDisplay();
    BoxRecorder recorder;
    // A period is added at the very end of the text unless one is already there; a line break
    // inside gets none.
    struct Case {
        std::wstring message, shown;
    } cases[] = {
        {L"Cannot remove shell notification icon", L"Cannot remove shell notification icon."},
        {L"Already a sentence.", L"Already a sentence."},
        {L"Two lines\nsecond", L"Two lines\nsecond."},
    };
    for (const Case& c : cases) Application->ShowException(Exception(c.message));
    // Anything thrown, as the window procedures hand it over.
    auto handle = [](auto thrower) {
        try {
            thrower();
        } catch (...) {
            // The call takes no argument, so it can learn of the exception only while a catch
            // block is active. That is why it sits inside the catch and why the bare call further
            // down does nothing.
            Application->HandleException();
        }
    };
    handle([] { throw EOutOfResources(L"Out of timers"); });
    handle([] { throw std::runtime_error("bad thing"); });
    handle([] { throw 42; });
    Application->HandleException();  // outside any handler: nothing
    // Three from ShowException and three from the thrown values; the call outside a handler adds
    // no seventh.
    ASSERT_EQ(recorder.boxes.size(), 6u);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(recorder.boxes[k].text, cases[k].shown);
    EXPECT_EQ(recorder.boxes[3].text, L"Out of timers.");
    EXPECT_EQ(recorder.boxes[4].text, L"bad thing.");
    // An int carries no message, so the test asks only that some text is shown.
    EXPECT_FALSE(recorder.boxes[5].text.empty());
    for (const Box& b : recorder.boxes) {
        EXPECT_EQ(b.caption, Application->Title());
        EXPECT_EQ(b.flags, static_cast<UINT>(MB_OK | MB_ICONERROR));
        EXPECT_EQ(b.owner, Application->Handle()) << "no main form: the application's window";
    }
}

TEST(AppEvents, HandlersThatThrowReachTheBoxAndTheLoopGoesOn) {
    RequireDisplay();
    BoxRecorder recorder;
    TFormRecord record;
    TestFormHolder form(record, "", "    Interval = 30\n");
    form->Label1->OnDblClick = [](TObject*) { throw Exception(L"Double trouble"); };
    form->Timer1->SetOnTimer([](TObject*) { throw 7; });
    // Posted rather than sent, so the exception has to pass through the message loop like one
    // caused by a user.
    PostMessageW(form->Label1->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
    const DWORD start = GetTickCount();
    while (recorder.boxes.size() < 2 && GetTickCount() - start < 5000) PumpFor(20);
    // The timer throws on each tick, so it is stopped before the results are read. More than two
    // boxes may have come by then, hence the check for at least two.
    form->Timer1->SetEnabled(false);
    ASSERT_GE(recorder.boxes.size(), 2u);
    // Posted messages are fetched before WM_TIMER, so the double-click's box comes first.
    EXPECT_EQ(recorder.boxes[0].text, L"Double trouble.");
    EXPECT_TRUE(IsWindow(form->Label1->Handle()));
}

TEST(AppEvents, MinimiseAndRestoreMarkAndEvents) {
    RequireDisplay();
    Application->MainFormOnTaskBar = true;
    TFormRecord record;
    MainForm main(record);
    HWND h = main->Handle();
    main->Show();
    PumpFor(100);
    ASSERT_TRUE(IsWindowVisible(h));
    ASSERT_FALSE(Application->Minimized());

    Application->Minimize();
    EXPECT_TRUE(Application->Minimized());
    EXPECT_EQ(record.minimizes, 1);
    // Both flags were noted inside the handler, so they show what a program's OnMinimize would
    // see, not the state after the call.
    EXPECT_TRUE(record.minimizedAtMinimize);
    EXPECT_TRUE(record.iconicAtMinimize) << "the event comes with the window minimised";
    EXPECT_EQ(main->WindowState(), wsMinimized);
    Application->Minimize();
    EXPECT_EQ(record.minimizes, 1) << "already minimised: nothing";

    // Hidden and shown again: back minimised, not activated.
    main->SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(h));
    main->SetVisible(true);
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_TRUE(IsIconic(h));
    EXPECT_NE(GetForegroundWindow(), h);
    PumpFor(50);
    EXPECT_TRUE(Application->Minimized());

    Application->Restore();
    EXPECT_FALSE(Application->Minimized());
    EXPECT_EQ(record.restores, 1);
    EXPECT_FALSE(IsIconic(h));
    EXPECT_EQ(main->WindowState(), wsNormal);
    EXPECT_EQ(main->ClientWidth(), 399);
    // A minimised window has an empty client area. Had that size reached the layout, the panel
    // would have been resized along with it, so 401 after the restore shows that it was ignored.
    EXPECT_EQ(main->Panel1->Width(), 401) << "the minimised client size moved no anchors";
    Application->Restore();
    EXPECT_EQ(record.restores, 1) << "not minimised: nothing";

    Application->BringToFront();
    EXPECT_EQ(GetForegroundWindow(), h);
}

TEST(AppEvents, SystemCommandsOfTheMainWindow) {
    RequireDisplay();
    TFormRecord record;
    MainForm main(record);
    HWND h = main->Handle();
    main->Show();
    PumpFor(50);

    // The minimise box: the application minimises itself.
    SendMessageW(h, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(Application->Minimized());
    EXPECT_EQ(record.minimizes, 1);
    EXPECT_TRUE(IsIconic(h));
    // Restored from its taskbar button: the mark goes.
    SendMessageW(h, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(Application->Minimized());
    EXPECT_FALSE(IsIconic(h));

    // Becoming the active application clears the mark too, once the window is back:
    // an activation of the still minimised window leaves the mark to the restore.
    // Either of the application's windows may be told.
    for (HWND told : {h, Application->Handle()}) {
        // Each round minimises once, activates while iconic (mark kept), restores the window and
        // activates again (mark cleared). The round is run for both windows because either may
        // receive WM_ACTIVATEAPP.
        SendMessageW(h, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        SendMessageW(told, WM_ACTIVATEAPP, TRUE, 0);
        EXPECT_TRUE(Application->Minimized()) << "activated while minimised";
        // Sends no WM_SYSCOMMAND, so the restore path used by the taskbar button above is not
        // taken and the mark is left to the activation that follows.
        ShowWindow(h, SW_RESTORE);  // behind the application's back
        SendMessageW(told, WM_ACTIVATEAPP, TRUE, 0);
        EXPECT_FALSE(Application->Minimized());
        // Taken just before the call, so the check does not depend on how many restores were
        // reported earlier.
        const int restores = record.restores;
        Application->Restore();
        EXPECT_EQ(record.restores, restores) << "nothing marked, nothing to do";
    }
    // One from the minimise box at the start and one from each of the two rounds.
    EXPECT_EQ(record.minimizes, 3);

    // Another form minimises only itself.
    TFormRecord otherRecord;
    // Uses a record of its own, so the main form's count stays at 3 if the application is left out
    // of this minimise.
    TestFormHolder other(otherRecord);
    other->Show();
    SendMessageW(other->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(other->Handle()));
    EXPECT_FALSE(Application->Minimized());
    EXPECT_EQ(record.minimizes, 3);
}

}  // namespace
