/*
 * Plays games through the window and checks the roles, names and descriptions that the form, the
 * board and the column buttons expose. The helpers read these afresh at each call, so an
 * expectation speaks of the moment after the last press or key. The tests also follow the keyboard
 * focus, because it decides which of these objects is spoken. Game modes are picked from the menu
 * before the first press.
 */
#include "TurnFixture.h"
#include "toolkit/core/TApplication.h"
#include "window/GameState.h"
#include "window/TForm1.h"

#include <algorithm>
#include <string>
#include <vector>

using Unit1::Form1;

// What a screen reader reads of the board and the column buttons as a game goes on. The
// AT-SPI test plays one game against the computer; these cover two players, a full column,
// the winning four, Undo and the man's other colour, through the accessible objects directly.
namespace {

// The click is only posted; pumping the messages here lets the choice take effect before the
// caller presses a column.
void choose(TMenuItem* item) {
    TestSupport::PostMenuClick(*item);
    Application->ProcessMessages();
}

void pressAll(const std::vector<std::int32_t>& columns) {
    for (const std::int32_t column : columns) {
        TurnTest::press(column);
    }
}

std::vector<std::string> cellNames() {
    return TestSupport::AccessibleCellNames(*Form1->Image1);
}

// The cell's name; row 0 at the top, as the table's rows are.
std::string cellName(std::int32_t row, std::int32_t column) {
    // at() throws when the list is shorter than the board, so a missing cell fails the test
    // instead of reading past the end.
    return cellNames().at(static_cast<std::size_t>(cellIndex(row, column)));
}

std::string boardNews() {
    return TestSupport::AccessibleOf(*Form1->Image1).description;
}

TestSupport::Accessible columnButton(std::int32_t column) {
    return TestSupport::AccessibleOf(*Form1->columnButtons()[column]);
}

std::size_t countNamesEndingWith(const std::string& ending) {
    const auto names = cellNames();
    return static_cast<std::size_t>(std::count_if(names.begin(), names.end(), [&](const auto& n) {
        // The length is checked first because the subtraction is unsigned: a name shorter than the
        // ending would wrap to a huge offset.
        return n.size() >= ending.size() &&
               n.compare(n.size() - ending.size(), ending.size(), ending) == 0;
    }));
}

using ScreenReaderTest = TurnTest;

TEST_F(ScreenReaderTest, TheWindowIsAFrameAndTheBoardATableOfEmptyCells) {
    EXPECT_EQ(TestSupport::AccessibleOf(*Form1), (TestSupport::Accessible{"Window", "Vantel", ""}));
    EXPECT_EQ(TestSupport::AccessibleOf(*Form1->Image1).role, "Table");
    EXPECT_EQ(TestSupport::AccessibleOf(*Form1->Image1).name, "Board");
    ASSERT_EQ(cellNames().size(), static_cast<std::size_t>(boardCells));
    // Spoken rows count from the bottom, boardRows - row: index 0 is row 6 and index 5 is row 1.
    EXPECT_EQ(cellName(0, 0), "empty, column 1, row 6");
    EXPECT_EQ(cellName(5, 6), "empty, column 7, row 1");
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        EXPECT_EQ(columnButton(column),
                  (TestSupport::Accessible{"Button", "Column " + std::to_string(column + 1),
                                           "6 free cells"}));
    }
}

TEST_F(ScreenReaderTest, TwoPlayersFillAColumnAndTheButtonSaysFull) {
    choose(Form1->Duegiocatori1);
    // Red starts, so the fifth disc is red as well; it lands at index 1, spoken as row 5, and
    // leaves one free cell.
    pressAll({3, 3, 3, 3, 3});
    EXPECT_EQ(columnButton(3).description, "1 free cell");
    EXPECT_EQ(cellName(1, 3), "red, column 4, row 5, last disc");
    EXPECT_EQ(cellName(2, 3), "yellow, column 4, row 4");
    EXPECT_EQ(boardNews(), "Red plays column 4");
    press(3);
    EXPECT_EQ(columnButton(3).description, "full");
    EXPECT_EQ(cellName(0, 3), "yellow, column 4, row 6, last disc");
    // The earlier disc has to lose its "last disc" ending once another one falls.
    EXPECT_EQ(cellName(1, 3), "red, column 4, row 5");
    EXPECT_EQ(boardNews(), "Yellow plays column 4");
    EXPECT_EQ(columnButton(2).description, "6 free cells");
    EXPECT_TRUE(TestSupport::HasFocus(*Form1->BitBtn4)) << "the focus stays where it speaks";
}

TEST_F(ScreenReaderTest, TheWinningFourIsSaidUntilUndoTakesItBack) {
    choose(Form1->Duegiocatori1);
    // Red takes the bottom of columns 0 to 3 while yellow stacks on the first three, so the
    // seventh disc completes the four.
    pressAll({0, 0, 1, 1, 2, 2, 3});
    EXPECT_EQ(boardNews(), "Red plays column 4. Red won !");
    EXPECT_EQ(countNamesEndingWith(", winning four"), 4u);
    EXPECT_EQ(cellName(5, 0), "red, column 1, row 1, winning four");
    // "winning four" comes after "last disc", which is why counting by ending finds all four
    // cells, this one included.
    EXPECT_EQ(cellName(5, 3), "red, column 4, row 1, last disc, winning four");
    EXPECT_EQ(cellName(4, 0), "yellow, column 1, row 2");
    EXPECT_TRUE(TestSupport::HasFocus(*Form1->Image1)) << "the buttons are gone; the board speaks";

    type("Ctrl+Z");
    EXPECT_EQ(countNamesEndingWith(", winning four"), 0u);
    EXPECT_EQ(cellName(5, 3), "empty, column 4, row 1");
    EXPECT_TRUE(TestSupport::HasFocus(*Form1->BitBtn4));
}

TEST_F(ScreenReaderTest, TheManInYellowHearsTheComputersRedDisc) {
    choose(Form1->Uomogiallo1);
    press(0);
    EXPECT_EQ(cellName(5, 0), "yellow, column 1, row 1");
    // The computer's reply is read from the game state, so the test does not depend on the column
    // it picks. The assertion below keeps a missing move from being used as an index.
    const std::int32_t column = Unit1::GameState.lastMoveColumn;
    const std::int32_t row = Unit1::GameState.lastMoveRow;
    ASSERT_NE(column, noColumn);
    EXPECT_EQ(cellName(row, column), "red, column " + std::to_string(column + 1) + ", row " +
                                         std::to_string(boardRows - row) +
                                         ", computer's last disc");
    EXPECT_EQ(boardNews(), "Computer plays column " + std::to_string(column + 1));
    // Exactly one cell may say this, and the man's own disc above carries no such ending.
    EXPECT_EQ(countNamesEndingWith("computer's last disc"), 1u);
    EXPECT_TRUE(TestSupport::HasFocus(*Form1->BitBtn1));
}

// The focus comes back from a dialog to where it was: the man's column while he is to move,
// the board once the game is over.
TEST_F(ScreenReaderTest, AfterADialogTheFocusIsBackWhereItSpoke) {
    // Return is queued before the pump, so it is already waiting when the help dialog opens and
    // closes it.
    const auto closeHelp = [] {
        TestSupport::PostKey("F1");
        TestSupport::PostKey("Return");
        Application->ProcessMessages();
    };
    choose(Form1->Duegiocatori1);
    press(2);
    closeHelp();
    EXPECT_TRUE(TestSupport::HasFocus(*Form1->BitBtn3));
    // With the red disc already in column 2, red adds the bottoms of 3, 4 and 5 and wins on the
    // last press. The buttons can no longer take the focus, so it must return to the board.
    pressAll({2, 3, 3, 4, 4, 5});
    ASSERT_EQ(shownResult(), "Red won !");
    closeHelp();
    EXPECT_TRUE(TestSupport::HasFocus(*Form1->Image1));
}

} // namespace
