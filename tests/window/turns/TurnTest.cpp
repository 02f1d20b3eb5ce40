/*
 * Plays turns against the computer through the window and checks what each one leaves behind:
 * discs, marks, captions, scores and enabled buttons. A press runs the man's disc and the
 * computer's answer to the end, so the checks can follow it directly. The recorded pauses tell how
 * often discs blinked, and black cell centres tell where the last-move mark or the victory line
 * was drawn.
 */
#include "TurnFixture.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TScreen.h"
#include "window/GameState.h"
#include "window/Painter.h"
#include "window/TForm1.h"
#include "window/Turns.h"

using Unit1::Form1;
using Unit1::GameOptions;
using Unit1::GameState;

namespace {

std::vector<std::pair<std::int32_t, std::int32_t>> computerDiscs() {
    std::vector<std::pair<std::int32_t, std::int32_t>> discs;
    for (std::int32_t cell = 0; cell < boardCells; ++cell) {
        if (Unit1::Board[cell] == computerCell) {
            // Cells are numbered row by row from the top: cell 38 is row 5, column 3.
            discs.emplace_back(cell / boardColumns, cell % boardColumns);
        }
    }
    return discs;
}

// The computer's discs that show the last-move mark.
std::vector<std::pair<std::int32_t, std::int32_t>> markedComputerDiscs() {
    std::vector<std::pair<std::int32_t, std::int32_t>> marked;
    for (const auto& [row, column] : computerDiscs()) {
        if (TurnTest::showsMark(row, column)) {
            marked.emplace_back(row, column);
        }
    }
    return marked;
}

} // namespace

TEST_F(TurnTest, APressOnAFullColumnChangesNothing) {
    // Column 0 is full to the top, so the press must neither blink a disc, record a move nor leave
    // a button disabled.
    setPosition("x....../o....../x....../o....../x....../o......");
    const ::Board before = Unit1::Board;
    press(0);
    EXPECT_EQ(Unit1::Board, before);
    EXPECT_TRUE(sleeps().empty());
    for (TBitBtn* button : Form1->columnButtons()) {
        EXPECT_TRUE(button->Enabled());
    }
    EXPECT_EQ(GameState.lastMoveRow, -1);
    EXPECT_EQ(shownResult(), "");
}

// The man completes four on the bottom row; the computer's disc at (4,3) carries the mark.
class ManWinsTest : public TurnTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        setPosition("...o.../xxx.ooo");
        // Setting a position plays no turn, so the last move is recorded and its mark drawn by
        // hand to match the picture.
        GameState.lastMoveRow = 4;
        GameState.lastMoveColumn = 3;
        Unit1::drawDisc(4, 3, true, true);
    }
};

TEST_P(ManWinsTest, EndsAtOnceWithoutASearchAndTheLineAsTheOptionSays) {
    const bool line = GetParam();
    // The menu command toggles the option, so it is clicked only when the option differs from the
    // parameter.
    if (GameOptions.showVictoryLine != line) {
        Form1->Lineavittoria1Click(Form1);
    }
    // A marker value: a search would write its scores over it, so finding 123 afterwards shows
    // that the computer never began to think.
    Unit1::ScoreVector.fill(123);
    press(3);
    EXPECT_EQ(shownResult(), "You won !");
    // The man's disc blinks five times, which makes ten pauses; a computer's disc would add more.
    EXPECT_EQ(sleeps().size(), 5 * pausesPerBlink);
    EXPECT_EQ(Unit1::ScoreVector[0], 123) << "no search runs";
    EXPECT_TRUE(showsMark(4, 3));
    // The horizontal line runs through the centres of the bottom row, the winning four and beyond.
    EXPECT_EQ(centreColour(5, 1), line ? clBlack : GameOptions.manColor);
    EXPECT_EQ(centreColour(5, 5), line ? clBlack : GameOptions.computerColor);
}

INSTANTIATE_TEST_SUITE_P(VictoryLine, ManWinsTest, testing::Bool());

TEST_F(TurnTest, OnlyTheNewestComputerDiscCarriesTheMark) {
    // Each press adds a disc of the man's and one of the computer's, so from the second round on
    // an older mark has to be wiped when the new one is drawn.
    for (std::int32_t column : {3, 3, 2}) {
        press(column);
        ASSERT_EQ(shownResult(), "");
        const auto marked = markedComputerDiscs();
        ASSERT_EQ(marked.size(), 1u);
        EXPECT_EQ(marked[0], std::make_pair(GameState.lastMoveRow, GameState.lastMoveColumn));
    }
}

TEST_F(TurnTest, WithoutTheMarkOptionThePreviousDiscIsStillRedrawn) {
    press(3);
    ASSERT_EQ(markedComputerDiscs().size(), 1u);
    // Switching the option off leaves the mark on the screen; the next turn repaints the previous
    // disc without it and draws the new one unmarked, so two computer's discs end with no mark.
    Form1->Evidenziaultimamossa1Click(Form1);
    EXPECT_EQ(markedComputerDiscs().size(), 1u) << "the option redraws nothing by itself";
    press(3);
    EXPECT_TRUE(markedComputerDiscs().empty());
    EXPECT_EQ(computerDiscs().size(), 2u);
}

TEST_F(TurnTest, TheDebugReadoutShowsTheScoresAndOutlivesTheGame) {
    TestSupport::PostKey("F12");
    Application->ProcessMessages();
    EXPECT_EQ(statusText(), "debug on");
    press(3);
    // One score per column, from left to right, as the computer's search left them.
    EXPECT_EQ(statusText(), "-100/-30/-30/-100/-30/-30/-100");
    setPosition("...o.../xxx.ooo");
    press(3);
    ASSERT_EQ(shownResult(), "You won !");
    // The winning disc starts no search, so the scores of the turn before are still shown.
    EXPECT_EQ(statusText(), "-100/-30/-30/-100/-30/-30/-100");
    TestSupport::PostKey("F12");
    Application->ProcessMessages();
    // Leaving debug mode does not clear the readout; the new game does.
    EXPECT_EQ(statusText(), "-100/-30/-30/-100/-30/-30/-100");
    TestSupport::PostKey("F2");
    Application->ProcessMessages();
    EXPECT_EQ(statusText(), "");
}

TEST_F(TurnTest, AFullColumnReadsAsTheImpossibleScore) {
    // The scores are passed in directly, so this checks the text alone: a full column keeps its
    // place in the row and is printed like the others.
    EXPECT_EQ(Unit1::debugReadout({-50000, -20, -100, 0, -20, -20, -20}),
              "-50000/-20/-100/0/-20/-20/-20");
}

TEST_F(TurnTest, OutsideDebugModeTheStatusBarStaysBlankDuringPlay) {
    press(3);
    press(2);
    EXPECT_EQ(statusText(), "");
}

TEST_F(TurnTest, ChoosingTheColourTheManHasChangesNothing) {
    press(3);
    const ::Board before = Unit1::Board;
    TestSupport::PostMenuClick(*Form1->Uomorosso1);
    Application->ProcessMessages();
    EXPECT_EQ(Unit1::Board, before);
    // The tick stays where it was, and the computer's marked disc shows that the game was not
    // restarted.
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Uomorosso1), TestSupport::Mark::checkMark);
    EXPECT_TRUE(markedComputerDiscs().size() == 1u);
}

TEST_F(TurnTest, ChoosingTheOtherColourRestartsTheGame) {
    press(3);
    TestSupport::PostMenuClick(*Form1->Uomogiallo1);
    Application->ProcessMessages();
    EXPECT_EQ(Unit1::Board, ::Board{});
    EXPECT_EQ(GameOptions.manColor, clYellow);
    EXPECT_EQ(GameOptions.computerColor, clRed);
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Uomogiallo1), TestSupport::Mark::checkMark);
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Uomorosso1), TestSupport::Mark::none);
    // A disc played in the new game shows that the swapped colours reach the painter as well as
    // the options.
    press(3);
    EXPECT_EQ(centreColour(5, 3), clYellow);
}

TEST_F(TurnTest, WhenTheComputerBeginsItsMarkedDiscComesFirst) {
    TestSupport::PostMenuClick(*Form1->Iniziacomputer1);
    TestSupport::PostKey("F2");
    Application->ProcessMessages();
    // Ten blinks of two pauses each, all for the computer's opening disc, since the man has not
    // played yet.
    EXPECT_EQ(sleeps().size(), 10 * pausesPerBlink);
    ASSERT_EQ(computerDiscs().size(), 1u);
    EXPECT_EQ(markedComputerDiscs().size(), 1u);
    // The turn is over, so the man can press any column and start another game.
    for (TBitBtn* button : Form1->columnButtons()) {
        EXPECT_TRUE(button->Enabled());
    }
    EXPECT_TRUE(Form1->Nuovapartita1->Enabled());
}
