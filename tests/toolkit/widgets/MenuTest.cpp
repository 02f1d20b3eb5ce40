/*
 * Drives the main form's menu with posted clicks and shortcut keys, then compares the handler log
 * and what the menu shows with the items' own properties. Posted input is handled when
 * ProcessMessages dispatches it, so each test posts, pumps and only then looks.
 */
#include "TestForms.h"

using TestSupport::Mark;
using TestSupport::ShownMark;

TEST_F(WidgetsTest, ChoosingAnItemNeverChangesItsMark) {
    for (TMenuItem* item : {main->Marked1, main->Plain1}) {
        const bool checked = item->Checked();
        TestSupport::PostMenuClick(*item);
        Application->ProcessMessages();
        EXPECT_EQ(item->Checked(), checked) << item->Name();
        EXPECT_EQ(ShownMark(*item), checked ? Mark::checkMark : Mark::none) << item->Name();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"Marked1Click", "Plain1Click"}));
}

TEST_F(WidgetsTest, AnItemShowsACheckMarkOrNothing) {
    handlerLog().actions["Plain1Click"] = [this] { main->Plain1->SetChecked(true); };
    TestSupport::PostMenuClick(*main->Plain1);
    Application->ProcessMessages();
    EXPECT_EQ(ShownMark(*main->Plain1), Mark::checkMark);
    // Changed outside any handler and with no pump before the next check, so the shown mark has to
    // follow the property at once.
    main->Plain1->SetChecked(false);
    EXPECT_EQ(ShownMark(*main->Plain1), Mark::none);
    EXPECT_EQ(ShownMark(*main->New1), Mark::none);
}

TEST_F(WidgetsTest, ShortcutsWorkWhileTheItemIsEnabledEvenWhenHidden) {
    struct Case {
        const char* key;
        bool enableNew;
        std::vector<std::string> calls;
    };
    // F2 appears twice to show that the same key is heard or not by New1's enabled state alone;
    // F12 belongs to the hidden item.
    const Case cases[] = {
        {"F12", true, {"Hidden1Click"}},
        {"F2", true, {"New1Click"}},
        {"F2", false, {}},
        {"F5", true, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        // Set in every row, so the disabled state of the third does not carry over into the
        // fourth.
        main->New1->SetEnabled(c.enableNew);
        TestSupport::PostKey(c.key);
        Application->ProcessMessages();
        EXPECT_EQ(calls, c.calls) << c.key;
    }
    EXPECT_FALSE(TestSupport::ShownVisible(*main->Hidden1));
}

TEST_F(WidgetsTest, ADisabledItemCannotBeChosen) {
    TestSupport::PostMenuClick(*main->Off1);
    Application->ProcessMessages();
    // Each handler logs its name before doing anything else, so an empty log means that none ran.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(TestSupport::ShownEnabled(*main->Off1));
}

TEST_F(WidgetsTest, TheMenuShowsCaptionsAndShortcuts) {
    EXPECT_EQ(TestSupport::ShownText(*main->New1), "&New game\tF2");
    EXPECT_EQ(main->New1->Caption(), "&New game");
    EXPECT_EQ(main->New1->ShortCut(), "F2");
    EXPECT_EQ(main->MainMenu1->Items().size(), 1U);
    EXPECT_EQ(main->MainMenu1->Items().front()->Items().size(), 7U);
}
