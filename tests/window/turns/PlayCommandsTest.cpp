/*
 * Drives Undo, Redo and Hint through their keys and compares the whole window before and after. A
 * test takes a snapshot, plays or types, and hands the snapshot to expectShows, while
 * enabledCommands reads which of the three commands the menu offers. The board, the game state and
 * the form are globals the window works on, so a snapshot has to be taken before the command that
 * changes them. The last test plays a turn from inside the repaint of Undo.
 */
#include "Players.h"
#include "StatePrinters.h"
#include "TurnFixture.h"
#include "tests/support/BoardPicture.h"
#include "toolkit/core/TApplication.h"
#include "window/GameState.h"
#include "window/Statistics.h"
#include "window/TForm1.h"

#include <algorithm>
#include <functional>

using Unit1::Form1;
using Unit1::GameOptions;
using Unit1::GameState;
using Unit1::TForm1;

namespace {

// What the window holds between two commands, as whole values.
struct Snapshot {
    ::Board board;
    Unit1::TGameState state;
    std::string result;
    std::string status;
    std::vector<std::uint32_t> picture;
};

Snapshot snapshot() {
    return {Unit1::Board, GameState, TurnTest::shownResult(), TurnTest::statusText(),
            TestSupport::Render(*Form1->Image1).pixels};
}

// The board, the state, the caption and the controls, and the picture to the pixel: the mark
// and a victory line are where they were.
void expectShows(const Snapshot& expected) {
    EXPECT_EQ(pictureOf(Unit1::Board), pictureOf(expected.board));
    // Compared inside EXPECT_TRUE so that a failure prints one short line instead of pixel values.
    EXPECT_TRUE(TestSupport::Render(*Form1->Image1).pixels == expected.picture)
        << "the picture differs";
    EXPECT_EQ(GameState, expected.state);
    EXPECT_EQ(TurnTest::shownResult(), expected.result);
    EXPECT_EQ(TurnTest::statusText(), expected.status);
    // An empty caption means the game is still on: the panel and the column buttons are expected
    // to be available exactly then.
    EXPECT_EQ(Form1->Panel1->Visible(), expected.result.empty());
    for (TBitBtn* button : Form1->columnButtons()) {
        EXPECT_EQ(button->Enabled(), expected.result.empty());
    }
}

// The enabled state of the three menu items, compared as one value so that a failure shows all of
// them together.
struct Commands {
    bool undo;
    bool redo;
    bool hint;
    bool operator==(const Commands&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Commands.
void PrintTo(const Commands& commands, std::ostream* out) {
    *out << "undo " << commands.undo << ", redo " << commands.redo << ", hint " << commands.hint;
}

Commands enabledCommands() {
    return {Form1->Annulla1->Enabled(), Form1->Ripeti1->Enabled(), Form1->Suggerimento1->Enabled()};
}

} // namespace

TEST_F(TurnTest, AMisclickIsTakenBackWithCtrlZAndPutBackWithCtrlShiftZ) {
    press(3);
    const Snapshot beforeTheMisclick = snapshot();
    press(0);
    const Snapshot afterTheMisclick = snapshot();
    // Counted after both turns, so any pause added later comes from Undo or Redo.
    const std::size_t pauses = sleeps().size();

    type("Ctrl+Z");
    expectShows(beforeTheMisclick);
    EXPECT_EQ(enabledCommands(), (Commands{true, true, true}));
    EXPECT_TRUE(Form1->BitBtn1->Focused()) << "back on the column to play again";

    type("Ctrl+Shift+Z");
    expectShows(afterTheMisclick);
    EXPECT_EQ(enabledCommands(), (Commands{true, false, true}));
    EXPECT_EQ(sleeps().size(), pauses) << "no disc blinks";
}

// Whole games to their end: Undo takes back the turn that ended it and reopens the game, Redo
// brings the end back with its caption and its line.
struct EndCase {
    const char* name;
    // A pointer to member, so the item is looked up on the Form1 of the running test and not when
    // the cases are built.
    TMenuItem* TForm1::*level;
    // Reads the board as it stands and gives the next column to press.
    std::int32_t (*man)();
    const char* result;
    // 1 when the man's own disc ends the game, 2 when the computer's reply does, since Undo takes
    // back the whole turn.
    std::size_t discsTakenBack;
    // Where the end counts in the statistics: the level (0 Easy) and won, lost or drawn.
    int levelCounted;
    int resultCounted;
};

// The statistics' games against the computer with one game counted there, or none.
auto manGamesCounting(const EndCase& c, bool counted) {
    // The whole table is built, so a game counted under another level or result fails the
    // comparison too.
    Unit1::TStatistics statistics;
    statistics.manGames[c.levelCounted][c.resultCounted] = counted ? 1 : 0;
    return statistics.manGames;
}

class EndTakenBackTest : public TurnTest, public testing::WithParamInterface<EndCase> {};

TEST_P(EndTakenBackTest, UndoReopensTheGameAndRedoEndsItAgain) {
    const EndCase& c = GetParam();
    TestSupport::PostMenuClick(*(Form1->*c.level));
    Application->ProcessMessages();
    Snapshot beforeTheEnd = snapshot();
    // The snapshot is retaken ahead of each press, so when the caption appears it holds the
    // position before the turn that ended the game, which is the one Undo must restore.
    while (shownResult().empty()) {
        beforeTheEnd = snapshot();
        press(c.man());
    }
    ASSERT_EQ(shownResult(), c.result);
    const Snapshot theEnd = snapshot();
    EXPECT_EQ(enabledCommands(), (Commands{true, false, false}));
    EXPECT_EQ(Unit1::readStatistics().manGames, manGamesCounting(c, true));

    type("Ctrl+Z");
    EXPECT_EQ(Unit1::readStatistics().manGames, manGamesCounting(c, false)) << "withdrawn";
    expectShows(beforeTheEnd);
    EXPECT_EQ(enabledCommands(), (Commands{true, true, true}));
    // Counts the cells that held a disc at the end and are empty now; each comparison adds 0 or 1.
    std::size_t emptied = 0;
    for (std::int32_t cell = 0; cell < boardCells; ++cell) {
        emptied += theEnd.board[cell] != emptyCell && Unit1::Board[cell] == emptyCell;
    }
    EXPECT_EQ(emptied, c.discsTakenBack);

    type("Ctrl+Shift+Z");
    expectShows(theEnd);
    EXPECT_EQ(enabledCommands(), (Commands{true, false, false}));
    EXPECT_EQ(Unit1::readStatistics().manGames, manGamesCounting(c, true)) << "counted once";
}

// GoogleTest builds the test names from these case names, so they must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ends, EndTakenBackTest,
    testing::Values(EndCase{"TheManWins", &TForm1::Facile1, easyManColumn, "You won !", 1, 0, 0},
                    EndCase{"TheComputerWins", &TForm1::Mediomicatanto1, leftmostFreeColumn,
                            "I won !", 2, 1, 1}),
    [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST_F(TurnTest, UndoWaitsForATurnOfTheMansAndRedoForATakeBack) {
    EXPECT_EQ(enabledCommands(), (Commands{false, false, true})) << "an empty board";
    type("Ctrl+Z");
    type("Ctrl+Shift+Z");
    EXPECT_EQ(Unit1::Board, ::Board{});

    // This makes the computer begin, and F2 starts the game it opens. One disc lies on the board
    // but no turn of the man's, so Undo has to stay disabled.
    Form1->Iniziacomputer1Click(Form1);
    type("F2");
    const Snapshot opening = snapshot();
    EXPECT_EQ(enabledCommands(), (Commands{false, false, true})) << "the computer's opening disc";
    press(2);
    type("Ctrl+Z");
    expectShows(opening);
    EXPECT_EQ(enabledCommands(), (Commands{false, true, true}));

    // A new turn after a take-back drops what Redo held, so the Ctrl+Shift+Z below must change
    // nothing.
    press(4);
    EXPECT_EQ(enabledCommands(), (Commands{true, false, true})) << "a disc dropped since";
    const Snapshot afterTheDrop = snapshot();
    type("Ctrl+Shift+Z");
    expectShows(afterTheDrop);

    // Undo first gives Redo something to bring back; only then does its being disabled after F2
    // show that the new game cleared it.
    type("Ctrl+Z");
    type("F2");
    EXPECT_EQ(enabledCommands(), (Commands{false, false, true})) << "a new game forgets it all";
}

// Positions where the computer threatens four at once in one column: the hint blocks it. The
// man is to move in each.
struct HintCase {
    const char* name;
    // Rows from the top down, the last one being the bottom of the board; x is the man, o the
    // computer. In Diagonal, column 3 already holds three discs, so the next one lands on the
    // fourth row and would complete the computer's line from the bottom left.
    const char* picture;
    std::int32_t column;
};

class HintTest : public TurnTest, public testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, CtrlHNamesTheColumnThatDoesNotLoseAtOnce) {
    const HintCase& c = GetParam();
    setPosition(c.picture);
    type("Ctrl+H");
    // The hint comes from the solver, so the status line is read only after this wait succeeds.
    ASSERT_TRUE(awaitSolver());
    // Columns count from 0 here and from 1 in the text: column 3 is announced as "column 4". Only
    // the start is compared, leaving the outcome in brackets open.
    EXPECT_TRUE(statusText().starts_with("Hint: column " + std::to_string(c.column + 1) + " ("))
        << statusText();
    EXPECT_TRUE(Form1->columnButtons()[c.column]->Focused());
    EXPECT_EQ(sleeps().size(), 0u) << "nothing is played";
    // The disc goes straight into the global board, past the window, so no computer reply follows.
    // winningColumnFor reads that same board and must find no win for the computer.
    Unit1::Board[cellIndex(landingRow(Unit1::Board, c.column), c.column)] = manCell;
    EXPECT_FALSE(winningColumnFor(computerCell)) << pictureOf(Unit1::Board);
}

INSTANTIATE_TEST_SUITE_P(Threats, HintTest,
                         testing::Values(HintCase{"Across", "x.x..../ooo...x", 3},
                                         HintCase{"Down", "o....../o....x./o...xx.", 0},
                                         HintCase{"Diagonal", "..ox.../.oxo..x/oxxo.xo", 3}),
                         [](const testing::TestParamInfo<HintCase>& info) {
                             return info.param.name;
                         });

TEST_F(TurnTest, NoHintOnceTheGameIsOver) {
    setPosition("...o.../xxx.ooo");
    press(3);
    ASSERT_EQ(shownResult(), "You won !");
    EXPECT_FALSE(Form1->Suggerimento1->Enabled());
    // The key is typed although the command is disabled; the status line must keep its end-of-game
    // text.
    type("Ctrl+H");
    EXPECT_EQ(statusText(), "Press F2 for a new game.");
}

// A column pressed while Undo repaints the board (its one message pump) plays on the position
// Undo restored, and Undo then leaves the picture to that turn.
TEST_F(TurnTest, ATurnInsideTheRepaintOfUndoPlaysOnTheRestoredPosition) {
    press(3);
    const ::Board afterTheFirstTurn = Unit1::Board;
    press(2);
    // The counter lives in the closure. The first pump delivers Ctrl+Z, the second is the one
    // inside Undo, and testing for exactly 2 posts a single click, on column 5.
    TestSupport::SetPumpObserver([pumps = 0]() mutable {
        if (++pumps == 2) {
            TestSupport::PostClick(*Form1->BitBtn6);
        }
    });
    type("Ctrl+Z");
    TestSupport::SetPumpObserver({});
    // The first turn left one disc each, the second was taken back and the nested one adds one
    // each, so 2 and 2. A turn that survived Undo would make it 3.
    EXPECT_EQ(std::count(Unit1::Board.begin(), Unit1::Board.end(), manCell), 2);
    EXPECT_EQ(std::count(Unit1::Board.begin(), Unit1::Board.end(), computerCell), 2);
    // Worked out on the board after the first turn, the position the nested press should have
    // found.
    const std::int32_t landing = landingRow(afterTheFirstTurn, 5);
    EXPECT_EQ(Unit1::Board[cellIndex(landing, 5)], manCell) << "the press played on the first turn";
    for (std::int32_t cell = 0; cell < boardCells; ++cell) {
        // Cells run row by row, so cell 38 is row 5, column 3.
        const std::int32_t row = cell / boardColumns;
        const std::int32_t column = cell % boardColumns;
        // Comparing each hole with the board shows whether Undo painted its older position over
        // the nested turn.
        const TColor expected = Unit1::Board[cell] == emptyCell ? clWhite
                                : Unit1::Board[cell] == manCell ? GameOptions.manColor
                                                                : GameOptions.computerColor;
        EXPECT_EQ(discColour(row, column), expected) << "cell " << row << "," << column;
        // Only the disc of the last move may carry the mark; empty holes are not asked about it.
        const bool newest = row == GameState.lastMoveRow && column == GameState.lastMoveColumn;
        if (Unit1::Board[cell] != emptyCell) {
            EXPECT_EQ(showsMark(row, column), newest) << "cell " << row << "," << column;
        }
    }
    EXPECT_EQ(enabledCommands(), (Commands{true, false, true}));
}
