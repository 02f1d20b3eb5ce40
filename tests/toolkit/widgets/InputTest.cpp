/*
 * Posts keys, clicks and menu choices and checks which handlers run, and in what order. Posting
 * only queues an event; it is handled once Application->ProcessMessages or the loop inside
 * ShowModal gets to it. A handler adds its name to calls and then runs the action that a test
 * stored under that name in handlerLog().actions, which is how tests open a dialog, throw or
 * process messages from within a handler.
 */
#include "TestForms.h"
#include "toolkit/core/TScreen.h"

TEST_F(WidgetsTest, AltWithTheDigitPressesOnlyAnEnabledVisibleButton) {
    struct Case {
        const char* state;
        std::function<void(MainForm&)> prepare;
        std::vector<std::string> calls;
    };
    // The key and the click each press the button, hence two calls in the first case. The cases
    // share one form and nothing is undone between them, so a case that needs the button enabled
    // must come before "disabled".
    const Case cases[] = {
        {"enabled", [](MainForm&) {}, {"BitBtn1Click", "BitBtn1Click"}},
        {"disabled", [](MainForm& form) { form.BitBtn1->SetEnabled(false); }, {}},
        {"in a hidden panel", [](MainForm& form) { form.Panel1->Hide(); }, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        c.prepare(*main);
        TestSupport::PostKey("Alt+1");
        TestSupport::PostClick(*main->BitBtn1);
        Application->ProcessMessages();
        EXPECT_EQ(calls, c.calls) << c.state;
    }
}

TEST_F(WidgetsTest, NothingOfTheMainFormFiresBehindAModalDialog) {
    // ShowModal returns only when the dialog closes, so "result 1" is logged after everything that
    // was handled while it was open.
    handlerLog().actions["Open1Click"] = [this] {
        calls.push_back("result " + std::to_string(dialog->ShowModal()));
    };
    TestSupport::PostMenuClick(*main->Open1);
    // These events are already queued when the dialog opens and are handled while it is modal, so
    // they must be dropped, not kept until it closes. The Return at the end goes to the dialog and
    // closes it.
    TestSupport::PostKeyTo(*main, "F2");
    TestSupport::PostKeyTo(*main, "Alt+1");
    TestSupport::PostClick(*main->BitBtn2);
    TestSupport::PostMenuClick(*main->New1);
    TestSupport::PostCloseBox(*main);
    TestSupport::PostKey("Return");
    Application->ProcessMessages();
    EXPECT_EQ(calls, (std::vector<std::string>{"Open1Click", "result 1"}));
    EXPECT_TRUE(TestSupport::IsShowing(*main));
    EXPECT_FALSE(TestSupport::IsShowing(*dialog));

    // The same key works again once the dialog is gone.
    TestSupport::PostKey("F2");
    Application->ProcessMessages();
    EXPECT_EQ(calls.back(), "New1Click");
}

TEST_F(WidgetsTest, AnErrorLeavingAHandlerIsShownAndTheProgramGoesOn) {
    struct Case {
        const char* handler;
        std::function<void()> post;
    };
    const Case cases[] = {
        {"BitBtn1Click", [this] { TestSupport::PostClick(*main->BitBtn1); }},
        {"Plain1Click", [this] { TestSupport::PostMenuClick(*main->Plain1); }},
        {"New1Click", [] { TestSupport::PostKey("F2"); }},
        {"FormClose", [this] { TestSupport::PostCloseBox(*main); }},
    };
    for (const Case& c : cases) {
        calls.clear();
        handlerLog().actions[c.handler] = [&c] {
            throw Exception(std::string("failed in ") + c.handler);
        };
        c.post();
        // Queued behind the failing event: BitBtn2Click in calls proves that the error did not end
        // the message loop.
        TestSupport::PostKey("Alt+2");
        Application->ProcessMessages();
        EXPECT_EQ(TestSupport::TakeErrorBoxes(),
                  (std::vector<TestSupport::ErrorBox>{
                      {"Widgets", std::string("failed in ") + c.handler}}));
        EXPECT_EQ(calls, (std::vector<std::string>{c.handler, "BitBtn2Click"}));
        // This matters most for FormClose: a close handler that throws must leave the form open.
        EXPECT_TRUE(TestSupport::IsShowing(*main)) << c.handler;
    }
}

TEST_F(WidgetsTest, ProcessMessagesRunsAPostedClickInsideTheHandler) {
    handlerLog().actions["BitBtn1Click"] = [this] {
        TestSupport::PostClick(*main->BitBtn2);
        // The inner call handles the click before it returns, so BitBtn2Click lands between the
        // two entries of BitBtn1.
        Application->ProcessMessages();
        calls.push_back("BitBtn1Click done");
    };
    TestSupport::PostClick(*main->BitBtn1);
    Application->ProcessMessages();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"BitBtn1Click", "BitBtn2Click", "BitBtn1Click done"}));
}

TEST_F(WidgetsTest, ClosingTheMainFormRunsOnCloseAndHidesIt) {
    TestSupport::PostCloseBox(*main);
    Application->ProcessMessages();
    EXPECT_EQ(calls, (std::vector<std::string>{"FormClose"}));
    EXPECT_FALSE(TestSupport::IsShowing(*main));
}

TEST_F(WidgetsTest, TheHourglassIsTheWholeApplicationsCursor) {
    Screen->SetCursor(crHourGlass);
    EXPECT_EQ(TestSupport::OverrideCursor(), crHourGlass);
    // Setting the hourglass twice must not stack: a single crDefault takes it away.
    Screen->SetCursor(crHourGlass);
    Screen->SetCursor(crDefault);
    EXPECT_EQ(TestSupport::OverrideCursor(), crDefault);
}

TEST_F(WidgetsTest, TheProgramItselfCanCloseAFormBehindAModalOne) {
    handlerLog().actions["Open1Click"] = [this] { dialog->ShowModal(); };
    // A close box clicked by the user is ignored behind a modal dialog, but a call to Close from
    // the program is not. It runs FormClose while the dialog is still open, and Return then closes
    // the dialog.
    handlerLog().actions["ProbeClick"] = [this] { main->Close(); };
    TestSupport::PostMenuClick(*main->Open1);
    TestSupport::PostClick(*dialog->Probe);
    TestSupport::PostKey("Return");
    Application->ProcessMessages();
    EXPECT_EQ(calls, (std::vector<std::string>{"Open1Click", "ProbeClick", "FormClose"}));
    EXPECT_FALSE(TestSupport::IsShowing(*main));
    EXPECT_FALSE(TestSupport::IsShowing(*dialog));
}

// The form sees a key after the menu shortcuts and before the mnemonics, Enter and the focused
// control, as its program's code and modifiers, and can use it up.
TEST_F(WidgetsTest, TheFormPreviewsKeysBetweenShortcutsAndMnemonics) {
    struct Case {
        const char* key;
        bool used;
        std::vector<std::string> calls;
    };
    // The numbers after FormKeyDown are the Windows virtual key code and the modifiers, 1 for
    // Shift and 2 for Alt. The code names the key, not the character: Shift+4 gives 52, the
    // digit's key, and the 3 of the number pad gives 99 where the 3 above the letters would give
    // 51. F2 logs no FormKeyDown because the menu shortcut takes it first.
    const Case cases[] = {
        {"F2", false, {"New1Click"}},
        {"Shift+4", false, {"FormKeyDown 52 1"}},
        {"Num+3", false, {"FormKeyDown 99 0"}},
        {"Left", false, {"FormKeyDown 37 0"}},
        {"Alt+1", false, {"FormKeyDown 49 2", "BitBtn1Click"}},
        {"Alt+1", true, {"FormKeyDown 49 2"}},
        {"Return", false, {"FormKeyDown 13 0", "BitBtn2Click"}},
        {"Return", true, {"FormKeyDown 13 0"}},
    };
    // Without this the form logs no FormKeyDown, which is why the key tests further up do not list
    // any.
    main->watchKeys = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        calls.clear();
        main->useKeys = c.used;
        // Return presses the focused button, so each case starts from BitBtn2, whatever the one
        // before did to the focus.
        main->BitBtn2->SetFocus();
        TestSupport::PostKey(c.key);
        Application->ProcessMessages();
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(WidgetsTest, OnlyAnEnabledShownControlTakesTheFocus) {
    main->BitBtn2->SetFocus();
    EXPECT_TRUE(main->BitBtn2->Focused());
    EXPECT_FALSE(main->BitBtn1->Focused());
    main->BitBtn1->SetEnabled(false);
    EXPECT_FALSE(main->BitBtn1->CanFocus());
    // Asking for the focus on a disabled button is no error; the request is ignored and BitBtn2
    // keeps it.
    main->BitBtn1->SetFocus();
    EXPECT_TRUE(main->BitBtn2->Focused());
    main->BitBtn1->SetEnabled(true);
    // BitBtn1 is enabled again here, so the hidden panel around it is the only thing that keeps it
    // from the focus.
    main->Panel1->Hide();
    EXPECT_FALSE(main->BitBtn1->CanFocus());
    main->Panel1->Show();
    EXPECT_TRUE(main->BitBtn1->CanFocus());
    main->BitBtn1->SetFocus();
    EXPECT_TRUE(main->BitBtn1->Focused());
}

TEST_F(WidgetsTest, AnOpenMenuKeepsTheKeys) {
    main->watchKeys = true;
    TMenuItem& menu = *main->MainMenu1->Items().front();
    // Outside a menu these would be a shortcut, a mnemonic, a plain key for the form and Enter;
    // with the menu open, none of them may reach a handler.
    for (const char* key : {"F2", "Alt+1", "4", "Return"}) {
        SCOPED_TRACE(key);
        calls.clear();
        TestSupport::PostKeyInMenu(menu, key);
        Application->ProcessMessages();
        EXPECT_EQ(calls, std::vector<std::string>{});
    }
    TestSupport::PostKey("4");
    Application->ProcessMessages();
    EXPECT_EQ(calls, std::vector<std::string>{"FormKeyDown 52 0"}) << "once the menu is closed";
}

// With no control to give the focus back to, a menu used from the keyboard leaves it on the menu
// bar; the keys that come next are still the form's.
TEST_F(WidgetsTest, TheKeysAreTheFormsOnceAKeyboardMenuIsDone) {
    main->watchKeys = true;
    main->BitBtn1->SetEnabled(false);
    main->BitBtn2->SetEnabled(false);
    // N chooses New1 in the open menu and F2 calls it again by its shortcut, hence New1Click
    // twice; the 4 then has to reach the form.
    TestSupport::PostKeyInMenu(*main->MainMenu1->Items().front(), "N");
    TestSupport::PostKey("F2");
    TestSupport::PostKey("4");
    Application->ProcessMessages();
    EXPECT_EQ(calls, (std::vector<std::string>{"New1Click", "New1Click", "FormKeyDown 52 0"}));
}
