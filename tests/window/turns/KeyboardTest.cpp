/*
 * Plays by key presses alone and checks where the discs land and which column button has the focus
 * afterwards. The focus matters because the arrows, Down, Return and Space act from the focused
 * button, while a digit names its column itself. The later tests check when keys must not reach
 * the board, and that they do again once a menu has closed.
 */
#include "Players.h"
#include "TurnFixture.h"
#include "about/Unit2.h"
#include "toolkit/core/TApplication.h"
#include "window/GameState.h"
#include "window/TForm1.h"

#include <algorithm>

using Unit1::Form1;

namespace {

// Gives noColumn when the focus is on something other than a column button.
std::int32_t focusedColumn() {
    const auto buttons = Form1->columnButtons();
    const auto focused = std::find_if(buttons.begin(), buttons.end(),
                                      [](TBitBtn* button) { return button->Focused(); });
    return focused == buttons.end() ? noColumn
                                    : static_cast<std::int32_t>(focused - buttons.begin());
}

} // namespace

// Against the Easy level the man wins with digits alone; F2 starts again from the keyboard.
TEST_F(TurnTest, AWholeGameFromTheKeyboardAlone) {
    EXPECT_EQ(focusedColumn(), 0) << "the first column button after the start";
    Form1->Facile1Click(Form1);
    while (shownResult().empty()) {
        const std::int32_t column = easyManColumn();
        // Columns count from 0 but the digits from 1, so column 3 is typed as "4".
        type(std::to_string(column + 1));
        // Once the game is over the column buttons are disabled, so the focus is checked only
        // while it goes on.
        if (shownResult().empty()) {
            EXPECT_EQ(focusedColumn(), column) << "back on the column just played";
        }
    }
    EXPECT_EQ(shownResult(), "You won !");
    type("F2");
    EXPECT_EQ(discCount(), 0);
    EXPECT_EQ(focusedColumn(), 0) << "the first column button after a new game";
}

// Each key and the column it drops into, starting with the focus on column 3 (button 4).
struct KeyCase {
    const char* name;
    std::vector<const char*> keys;
    std::int32_t column;
};

class KeyTest : public TurnTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, DropsIntoItsColumn) {
    const KeyCase& c = GetParam();
    Form1->columnButtons()[3]->SetFocus();
    for (const char* key : c.keys) {
        type(key);
    }
    EXPECT_EQ(Unit1::Board[cellIndex(boardRows - 1, c.column)], manCell);
    // Two discs are the man's and the computer's answer; more would mean that one key had played
    // twice.
    EXPECT_EQ(discCount(), 2);
    EXPECT_EQ(focusedColumn(), c.column);
}

// From column 3, four presses of Right go 4, 5, 6 and stay at 6, so Down drops there; four of Left
// go 2, 1, 0 and stay at 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    testing::Values(KeyCase{"Digit", {"6"}, 5}, KeyCase{"ShiftedDigit", {"Shift+2"}, 1},
                    KeyCase{"KeypadDigit", {"Num+7"}, 6}, KeyCase{"Down", {"Down"}, 3},
                    KeyCase{"Return", {"Return"}, 3}, KeyCase{"Space", {"Space"}, 3},
                    KeyCase{"LeftThenDown", {"Left", "Left", "Down"}, 1},
                    KeyCase{"RightStopsAtTheLast", {"Right", "Right", "Right", "Right", "Down"}, 6},
                    KeyCase{"LeftStopsAtTheFirst", {"Left", "Left", "Left", "Left", "Return"}, 0}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(TurnTest, KeysDoNothingWithoutAFocusedButtonOrWhileAMenuOrADialogHasThem) {
    setPosition("...x.../...o...");
    const ::Board position = Unit1::Board;
    Form1->Image1->SetFocus();
    // With seven columns, "8" and "0" name none; the other keys need a focused column button,
    // which the image is not.
    for (const char* key : {"Down", "Return", "Space", "Left", "Right", "8", "0"}) {
        type(key);
    }
    EXPECT_EQ(Unit1::Board, position);

    // With a column button focused again, these keys would play if the open menu let them through.
    Form1->BitBtn4->SetFocus();
    for (const char* key : {"4", "Num+4", "Down", "Return"}) {
        TestSupport::PostKeyInMenu(*Form1->Gioca1, key);
    }
    Application->ProcessMessages();
    EXPECT_EQ(Unit1::Board, position) << "a menu is open";

    // All of these are posted before the messages run, because the dialog's modal loop takes them
    // from inside ProcessMessages. The "5" is sent to the main window itself and still must not
    // drop a disc; Return closes the box, so that the loop ends.
    TestSupport::PostMenuClick(*Form1->InformazionisuVantel1);
    TestSupport::PostKey("4");
    TestSupport::PostKeyTo(*Form1, "5");
    TestSupport::PostKey("Return");
    Application->ProcessMessages();
    EXPECT_FALSE(TestSupport::IsShowing(*Unit2::AboutBox));
    EXPECT_EQ(Unit1::Board, position);
}

// Escape closes a menu opened with the mouse and gives the keys back to the window, as choosing
// an item does: the menu bar does not keep them for walking along its entries.
TEST_F(TurnTest, AfterEscapeClosesAMenuTheKeysAreTheWindowsAgain) {
    TestSupport::PostMenuBarClick(*Form1->Partita1);
    TestSupport::PostKey("Escape");
    Application->ProcessMessages();
    EXPECT_EQ(focusedColumn(), 0) << "back on the button that had the keys";
    type("5");
    EXPECT_EQ(Unit1::Board[cellIndex(boardRows - 1, 4)], manCell) << "a digit drops";
    EXPECT_EQ(focusedColumn(), 4);
    // The second round opens another menu and tries a shortcut instead of a digit; the empty board
    // shows that F2 reached the window.
    TestSupport::PostMenuBarClick(*Form1->Gioca1);
    TestSupport::PostKey("Escape");
    Application->ProcessMessages();
    type("F2");
    EXPECT_EQ(discCount(), 0) << "F2 starts a new game";
}
