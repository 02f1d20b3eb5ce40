/*
 * Plays games between two people at one window, where each press drops a single disc and the turn
 * passes to the other colour. The tests follow the side to move through the status bar, the mark,
 * undo and redo, the hint and the analysis, and the count of finished games. Menu choices and
 * presses are pumped to their end before the next check. Red and Yellow take the board's man and
 * computer cells according to the colour chosen for the man.
 */
#include "StatePrinters.h"
#include "TurnFixture.h"
#include "tests/support/BoardPicture.h"
#include "toolkit/core/TApplication.h"
#include "window/GameState.h"
#include "window/Statistics.h"
#include "window/TForm1.h"

#include <algorithm>
#include <vector>

using Unit1::Form1;
using Unit1::GameOptions;
using Unit1::GameState;

namespace {

// Several of these items are toggles, so choosing one a second time turns it off again.
void choose(TMenuItem* item) {
    TestSupport::PostMenuClick(*item);
    Application->ProcessMessages();
}

// The discs that show the last-move mark.
std::vector<std::int32_t> markedCells() {
    std::vector<std::int32_t> marked;
    for (std::int32_t cell = 0; cell < boardCells; ++cell) {
        // Empty cells are passed over before any pixel is read. The cells come out in ascending
        // order, so one mark compares equal to a list of one.
        if (Unit1::Board[cell] != emptyCell &&
            TurnTest::showsMark(cell / boardColumns, cell % boardColumns)) {
            marked.push_back(cell);
        }
    }
    return marked;
}

// Who begins, with which colour, and so who completes the four of the presses below.
struct TwoPlayerCase {
    const char* name;
    // Members of the form rather than menu items, so that the cases can be listed before the
    // window exists; the test applies them to Form1.
    TMenuItem* Unit1::TForm1::*colour;
    TMenuItem* Unit1::TForm1::*beginner;
    // The colour expected to begin, not a setting: with Red for the man and the computer's side
    // beginning, it is Yellow.
    TColor firstColour;
    const char* result;
};

class TwoPlayerGameTest : public TurnTest, public testing::WithParamInterface<TwoPlayerCase> {};

// The first player lines up four on the bottom row, the second stacks on the first's discs.
TEST_P(TwoPlayerGameTest, DiscsOfBothColoursInTurnToTheWinnersCaption) {
    const TwoPlayerCase& c = GetParam();
    choose(Form1->*c.colour);
    choose(Form1->*c.beginner);
    choose(Form1->Duegiocatori1);
    ASSERT_TRUE(GameOptions.twoPlayers);
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Duegiocatori1), TestSupport::Mark::checkMark);
    const TColor secondColour = c.firstColour == clRed ? clYellow : clRed;
    const auto name = [](TColor colour) { return colour == clRed ? "Red" : "Yellow"; };

    // Discs 1, 3, 5 and 7 fill columns 0 to 3 of the bottom row and make the four; discs 2, 4 and
    // 6 lie on top in columns 0 to 2.
    const std::int32_t columns[] = {0, 0, 1, 1, 2, 2, 3};
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        SCOPED_TRACE("disc " + std::to_string(i + 1));
        const TColor colour = i % 2 == 0 ? c.firstColour : secondColour;
        EXPECT_EQ(statusText(), std::string(name(colour)) + " to move");
        // The pauses add up over the whole test, so each disc is measured by the difference.
        const std::size_t pauses = sleeps().size();
        press(columns[i]);
        EXPECT_EQ(sleeps().size() - pauses, 5 * pausesPerBlink) << "blinks as the man's does";
        const std::int32_t row = i % 2 == 0 ? boardRows - 1 : boardRows - 2;
        EXPECT_EQ(discColour(row, columns[i]), colour);
        // The marks are not checked after the winning disc, because a black victory line through
        // the centres would read as marks.
        if (i + 1 < std::size(columns)) {
            EXPECT_EQ(markedCells(), std::vector<std::int32_t>{cellIndex(row, columns[i])});
        }
    }
    EXPECT_EQ(shownResult(), c.result);
    EXPECT_EQ(statusText(), "Press F2 for a new game.");
    EXPECT_EQ(discCount(), 7) << "the computer never moves";
    // Wins are counted by colour, not by who began: Red's in the first place, Yellow's in the
    // second. Both cases that Yellow wins expect 0, 1, 0.
    const std::array<std::uint32_t, Unit1::resultsPerSide> redWin{1, 0, 0};
    const std::array<std::uint32_t, Unit1::resultsPerSide> yellowWin{0, 1, 0};
    EXPECT_EQ(Unit1::readStatistics().playerGames, c.firstColour == clRed ? redWin : yellowWin);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, TwoPlayerGameTest,
    testing::Values(TwoPlayerCase{"RedBegins", &Unit1::TForm1::Uomorosso1,
                                  &Unit1::TForm1::Iniziauomo1, clRed, "Red won !"},
                    TwoPlayerCase{"TheOtherColourBegins", &Unit1::TForm1::Uomorosso1,
                                  &Unit1::TForm1::Iniziacomputer1, clYellow, "Yellow won !"},
                    TwoPlayerCase{"YellowBegins", &Unit1::TForm1::Uomogiallo1,
                                  &Unit1::TForm1::Iniziauomo1, clYellow, "Yellow won !"}),
    [](const testing::TestParamInfo<TwoPlayerCase>& info) { return info.param.name; });

class TwoPlayersTest : public TurnTest {
protected:
    // The window is already up when this runs, as the base class is constructed first; every test
    // here thus starts with two players.
    TwoPlayersTest() { choose(Form1->Duegiocatori1); }
};

} // namespace

TEST_F(TwoPlayersTest, UndoAndRedoTakeOneDiscAtATime) {
    press(3);
    press(4);
    type("Ctrl+Z");
    EXPECT_EQ(pictureOf(Unit1::Board), pictureOf(boardFromPicture("...x...")));
    EXPECT_EQ(statusText(), "Yellow to move");
    // The mark moves back to the disc that is now the newest, Red's in column 3.
    EXPECT_EQ(markedCells(), std::vector<std::int32_t>{cellIndex(5, 3)});
    type("Ctrl+Z");
    EXPECT_EQ(Unit1::Board, ::Board{});
    EXPECT_EQ(statusText(), "Red to move");
    // With the board empty there is nothing left to take back.
    EXPECT_FALSE(Form1->Annulla1->Enabled());
    type("Ctrl+Shift+Z");
    type("Ctrl+Shift+Z");
    EXPECT_EQ(pictureOf(Unit1::Board), pictureOf(boardFromPicture("...xo..")));
    EXPECT_EQ(statusText(), "Red to move");
    EXPECT_EQ(markedCells(), std::vector<std::int32_t>{cellIndex(5, 4)});
}

TEST_F(TwoPlayersTest, AFullBoardWithoutFourIsParity) {
    // Only the top cell of column 2 is free. Red's disc there makes three in a row beside Yellow's
    // disc in column 3, so the board fills without a four.
    setPosition("xx.oxxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo");
    press(2);
    EXPECT_EQ(shownResult(), "Parity.");
}

// Red has three across and Yellow three down: the hint is Yellow's win, not Red's.
TEST_F(TwoPlayersTest, TheHintIsForTheSideToMove) {
    setPosition("o....../o....../o..xx..");
    // The turn does not follow from the number of discs in the picture: five lie there, yet this
    // one is Red's. It gives Red columns 3 to 5 of the bottom row, while Yellow wins at once on
    // top of column 0, which the hint calls column 1.
    press(5);
    ASSERT_EQ(statusText(), "Yellow to move");
    type("Ctrl+H");
    ASSERT_TRUE(awaitSolver());
    EXPECT_EQ(statusText(), "Yellow to move \u00b7 Hint: column 1 (wins in 1 move)");
}

// The status bar in the one format of every game: the side to move, then the analysis, or a
// hint, which keeps its place until the position changes.
TEST_F(TwoPlayersTest, TheStatusBarTellsTheSideToMoveThenTheAnalysisOrTheHint) {
    choose(Form1->Mostraanalisi1);
    press(3);
    ASSERT_TRUE(awaitSolver());
    // Columns are numbered from 1 here, and those with the same outcome are grouped before one
    // verb.
    EXPECT_EQ(statusText(), "Yellow to move \u00b7 1 2 3 4 5 6 7 lose");
    type("Ctrl+H");
    ASSERT_TRUE(awaitSolver());
    const std::string hint = "Yellow to move \u00b7 Hint: column 4 (loses in 20 moves)";
    EXPECT_EQ(statusText(), hint);
    choose(Form1->Mostraanalisi1);
    choose(Form1->Mostraanalisi1);
    EXPECT_EQ(statusText(), hint) << "the analysis turned off and on again";
    // Index 3 is the column 4 just hinted. The disc ends the hint, so the analysis, still switched
    // on, takes its place again, now from Red's side.
    press(3);
    ASSERT_TRUE(awaitSolver());
    EXPECT_EQ(statusText(), "Red to move \u00b7 4 wins \u00b7 1 2 3 5 6 7 lose");
    choose(Form1->Mostraanalisi1);
    EXPECT_EQ(statusText(), "Red to move");
}

TEST_F(TwoPlayersTest, TurningItOffStartsAGameAgainstTheComputer) {
    press(3);
    choose(Form1->Duegiocatori1);
    EXPECT_FALSE(GameOptions.twoPlayers);
    EXPECT_EQ(Unit1::Board, ::Board{});
    EXPECT_EQ(statusText(), "");
    // Red's press alone had left one disc; now the computer answers the same press with a disc of
    // its own.
    press(3);
    EXPECT_EQ(std::count(Unit1::Board.begin(), Unit1::Board.end(), computerCell), 1);
}
