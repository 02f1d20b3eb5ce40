/*
 * Plays games through the window to their end and checks the result, the controls and the state
 * left behind. Whole games are driven by a function that picks the man's next column; the
 * last-disc cases start from a nearly full board instead, to reach the end in one turn.
 */
#include "Players.h"
#include "TurnFixture.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TScreen.h"
#include "window/GameState.h"
#include "window/TForm1.h"

using Unit1::Form1;
using Unit1::GameOptions;

namespace {

// The result label takes the place of the panel, and no column can be played. The menu items are
// checked because a turn disables them during the computer's search and has to enable them again
// even when its last disc ends the game.
void expectGameOver() {
    EXPECT_FALSE(Form1->Panel1->Visible());
    EXPECT_TRUE(Form1->Label1->Visible());
    for (TBitBtn* button : Form1->columnButtons()) {
        EXPECT_FALSE(button->Enabled());
    }
    EXPECT_TRUE(Form1->Nuovapartita1->Enabled());
    EXPECT_TRUE(Form1->Uomorosso1->Enabled());
    EXPECT_TRUE(Form1->Uomogiallo1->Enabled());
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(TestSupport::OverrideCursor(), crDefault);
}

} // namespace

class WholeGameTest : public TurnTest {
protected:
    // Calls man() afresh before each press, since the choice depends on the board after the
    // computer's answer. The bound of boardCells moves makes a game that never shows a result fail
    // in the caller's checks instead of looping for ever.
    template <class Man> void playUntilOver(Man man) {
        for (int move = 0; move < boardCells && shownResult().empty(); ++move) {
            press(man());
        }
    }
};

TEST_F(WholeGameTest, TheManCanBeatTheEasyLevel) {
    Form1->Facile1Click(Form1);
    playUntilOver(easyManColumn);
    EXPECT_EQ(shownResult(), "You won !");
    EXPECT_EQ(statusText(), "Press F2 for a new game.");
    expectGameOver();
}

TEST_F(WholeGameTest, EveryLevelBeatsAManWhoFillsColumnsFromTheLeft) {
    for (TMenuItem* level : {Form1->Facile1, Form1->Mediomicatanto1, Form1->Difficilemolto1}) {
        SCOPED_TRACE(level->Caption());
        // Both messages wait in the queue in this order, so the level is chosen first and F2 then
        // clears the board that the previous level's game left full of discs.
        TestSupport::PostMenuClick(*level);
        TestSupport::PostKey("F2");
        Application->ProcessMessages();
        playUntilOver(leftmostFreeColumn);
        EXPECT_EQ(shownResult(), "I won !");
        expectGameOver();
        // The winning disc has to be the computer's, so the last move recorded must point at one
        // of its cells.
        EXPECT_EQ(
            Unit1::Board[cellIndex(Unit1::GameState.lastMoveRow, Unit1::GameState.lastMoveColumn)],
            computerCell);
    }
}

TEST_F(WholeGameTest, F2AfterAGameOverStartsAfresh) {
    playUntilOver(leftmostFreeColumn);
    ASSERT_EQ(shownResult(), "I won !");
    TestSupport::PostKey("F2");
    Application->ProcessMessages();
    EXPECT_EQ(shownResult(), "");
    EXPECT_TRUE(Form1->Panel1->Visible());
    EXPECT_EQ(statusText(), "");
    EXPECT_EQ(Unit1::Board, ::Board{});
    // A row and column of -1 mean that the computer has no last move in this game.
    EXPECT_EQ(Unit1::GameState.lastMoveRow, -1);
    EXPECT_EQ(Unit1::GameState.lastMoveColumn, -1);
    for (TBitBtn* button : Form1->columnButtons()) {
        EXPECT_TRUE(button->Enabled());
    }
}

// Boards one or two discs from full. In each case the man drops into `column`.
struct LastDiscCase {
    const char* name;
    // Rows from the top, parted by slashes: x is the man, o the computer, a dot an empty cell.
    const char* picture;
    std::int32_t column;
    const char* result;
    bool computerMoves;
};

class LastDiscTest : public TurnTest, public testing::WithParamInterface<LastDiscCase> {};

// In the first case the man's disc in column 3 turns xxo.xxx into xxoxxxx: four in columns 3 to 6
// and a full board at once. Testing for the full board first would give "Parity." there.
TEST_P(LastDiscTest, TheWinTestComesBeforeTheFullBoardTest) {
    const LastDiscCase& c = GetParam();
    setPosition(c.picture);
    press(c.column);
    EXPECT_EQ(shownResult(), c.result);
    // The man's disc blinks 5 times, the computer's 10 times.
    const std::size_t blinks = c.computerMoves ? 15 : 5;
    EXPECT_EQ(sleeps().size(), blinks * pausesPerBlink);
    EXPECT_TRUE(boardFull(Unit1::Board));
    expectGameOver();
}

// In the third case the man makes xx..ooo into xxx.ooo, which leaves the computer only column 3,
// where its disc completes four in columns 3 to 6.
INSTANTIATE_TEST_SUITE_P(
    Boards, LastDiscTest,
    testing::Values(
        LastDiscCase{"ManFillsTheBoardWithFour", "xxo.xxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo",
                     3, "You won !", false},
        LastDiscCase{"ManFillsTheBoardWithoutFour",
                     "xx.oxxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo", 2, "Parity.", false},
        LastDiscCase{"ComputerFillsTheBoardWithFour",
                     "xx..ooo/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo", 2, "I won !", true},
        LastDiscCase{"ComputerFillsTheBoardWithoutFour",
                     "xx..xxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo", 2, "Parity.", true}),
    [](const testing::TestParamInfo<LastDiscCase>& info) { return info.param.name; });
