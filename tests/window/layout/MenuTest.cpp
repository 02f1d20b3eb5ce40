/*
 * Checks the main menu in two states. The first test loads the bare layout, flattens its menu tree
 * and compares it row by row with a table, both in the items' properties and in what the menu
 * displays. The second uses the started program and presses F12 repeatedly, following the debug
 * mode and the status text from one press to the next.
 */
#include "WindowFixture.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TForm.h"
#include "toolkit/core/TMainMenu.h"
#include "toolkit/core/TStatusBar.h"
#include "window/GameState.h"
#include "window/TForm1.h"

#include <string>
#include <vector>

using TestSupport::Mark;
using Unit1::Form1;
using Unit1::GameOptions;

namespace {

// The main window's layout as it loads, before the settings set any mark.
class LayoutOnlyForm : public TForm {
public:
    // The name passed to the base class selects the main window's layout, while the object itself
    // is a plain form without that window's own code.
    explicit LayoutOnlyForm(TApplication* owner) : TForm(owner, "TForm1") {}
};

// The expected properties of one item. The caption keeps its ampersand, and an empty shortcut
// means the item has none.
struct MenuRow {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool checked;
    bool visible;
};

// Depth first: each menu-bar entry, then its items.
const MenuRow kMenu[] = {
    {"Partita1", "&Game", "", false, true},
    {"Nuovapartita1", "&New game", "F2", false, true},
    {"Evidenziaultimamossa1", "Mark last move", "", true, true},
    {"Lineavittoria1", "Draw victory line", "", false, true},
    {"Bigboard1", "&Big board", "F5", false, true},
    {"N2", "-", "", false, true},
    {"Facile1", "&Easy", "", false, true},
    {"Mediomicatanto1", "&Middle (not so)", "", true, true},
    {"Difficilemolto1", "&Hard (very!)", "", false, true},
    {"N3", "-", "", false, true},
    {"Uomorosso1", "Man: &red", "", true, true},
    {"Uomogiallo1", "Man: &yellow", "", false, true},
    {"N4", "-", "", false, true},
    {"Iniziauomo1", "M&an begins", "", true, true},
    {"Iniziacomputer1", "&Computer begins", "", false, true},
    {"N5", "-", "", false, true},
    {"Esci1", "&Quit", "", false, true},
    {"debug1", "debug", "F12", false, false},
    {"Gioca1", "&Play", "", false, true},
    {"Annulla1", "&Undo move", "Ctrl+Z", false, true},
    {"Ripeti1", "&Redo move", "Ctrl+Shift+Z", false, true},
    {"Suggerimento1", "&Hint", "Ctrl+H", false, true},
    {"N6", "-", "", false, true},
    {"Duegiocatori1", "&Two players", "", false, true},
    {"Mostraanalisi1", "Show &analysis", "", false, true},
    {"Computerperfetto1", "Computer plays &perfectly", "", false, true},
    {"N7", "-", "", false, true},
    {"Statistiche1", "&Statistics ...", "", false, true},
    {"N1", "&?", "", false, true},
    {"Comesigioca1", "How to &play", "F1", false, true},
    {"InformazionisuVantel1", "&About Vantel ...", "", false, true},
};

// Adds an item before descending into its children, which gives the order of kMenu: debug1, the
// last item under Partita1, is followed by Gioca1. The menu passed in is not added itself, and an
// item without children ends the recursion.
void collect(const TMenuItem& menu, std::vector<const TMenuItem*>& items) {
    for (const TMenuItem* item : menu.Items()) {
        items.push_back(item);
        collect(*item, items);
    }
}

std::string shownText(const MenuRow& row) {
    const std::string shortcut = row.shortcut;
    // A tab separates caption and shortcut, as in "&New game\tF2"; without a shortcut there is no
    // tab either.
    return shortcut.empty() ? row.caption : std::string(row.caption) + "\t" + shortcut;
}

TEST_F(WindowTest, TheLayoutsMenuHoldsItsItemsInOrderWithCaptionsShortcutsAndMarks) {
    LayoutOnlyForm* form = nullptr;
    Application->CreateForm(form);
    std::vector<const TMenuItem*> items;
    collect(*form->FindComponent<TMainMenu>("MainMenu1"), items);

    // Has to stop the test on a mismatch, because the loop uses the same index for the table and a
    // longer menu would read past its end.
    ASSERT_EQ(items.size(), std::size(kMenu));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuRow& row = kMenu[i];
        const TMenuItem& item = *items[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(item.Name(), row.name);
        EXPECT_EQ(item.Caption(), row.caption);
        EXPECT_EQ(item.ShortCut(), row.shortcut);
        EXPECT_EQ(item.Checked(), row.checked);
        EXPECT_EQ(item.Visible(), row.visible);
        // The property and the displayed state are checked separately, so an item whose property
        // is right but whose display lags behind still fails.
        EXPECT_EQ(TestSupport::ShownVisible(item), row.visible);
        EXPECT_EQ(TestSupport::ShownMark(item), row.checked ? Mark::checkMark : Mark::none);
        // A separator shows its line and no text.
        const bool separator = std::string(row.caption) == "-";
        EXPECT_EQ(TestSupport::ShownText(item), separator ? std::string() : shownText(row));
    }
}

TEST_F(StartedWindowTest, TheHiddenDebugItemTogglesByF12AndSwitchingOffLeavesTheStatusText) {
    struct Press {
        const char* textBefore;
        bool debugMode;
        const char* textAfter;
    };
    // The rows depend on their order, since the debug mode carries over: off to on, on to off,
    // then on again. Switching on replaces the text by "debug on"; switching off must keep the
    // text set just before, here a row of numbers.
    const Press presses[] = {
        {"", true, "debug on"},
        {"0/1/2/-3/4/5/-50000", false, "0/1/2/-3/4/5/-50000"},
        {"Press F2 for a new game.", true, "debug on"},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.textBefore);
        // Set before the key is posted, so that a text which was kept can be told from one the
        // handler wrote.
        Form1->StatusBar1->SetSimpleText(press.textBefore);
        TestSupport::PostKey("F12");
        Application->ProcessMessages();
        EXPECT_EQ(GameOptions.debugMode, press.debugMode);
        EXPECT_EQ(Form1->StatusBar1->SimpleText(), press.textAfter);
        // The item stays hidden in both modes, although its shortcut works.
        EXPECT_FALSE(TestSupport::ShownVisible(*Form1->debug1));
    }
}

} // namespace
