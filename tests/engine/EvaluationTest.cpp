/*
 * Checks how a disc already lying on the board is scored, through both evaluateMove and
 * isWinningMove. A case gives a picture, the disc's cell and owner, and the expected score and
 * direction. Each case runs as drawn and again with the colours exchanged, and each run calls both
 * functions with and without a direction pointer.
 */
#include "tests/support/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

// Not a direction code: a stray write of the engine shows.
constexpr WinDirection untouched = 77;
// Marks a case without a four; it is never the value expected back, because the engine must then
// leave the direction alone.
constexpr WinDirection noFour = 0;

struct EvaluationCase {
    const char* name;
    const char* picture;
    std::int32_t row;
    std::int32_t column;
    Cell player;
    std::int32_t score;
    WinDirection direction;
};

// A picture with fewer than six rows stands on the floor, so these discs of the computer lie at
// rows 2 to 5, columns 0 to 3.
constexpr const char* diagonalDownRight = "o....../xo...../xxo..../xxxo...";

// Threes and pairs add up over the lines through the disc, but a three silences pairs. ThreePairs
// has a row, a column and a diagonal pair, 3 times 10. ThreeSuppressesPairs also has a vertical
// pair, yet scores just 100. Closed threes score 0, as no four fits there. HorizontalTestedFirst
// completes a column four as well, and the row is reported.
const EvaluationCase evaluationCases[] = {
    {"LoneDisc", "...o...", 5, 3, computerCell, 0, noFour},
    {"HorizontalPair", "..oo...", 5, 3, computerCell, 10, noFour},
    {"ThreePairs", "..oo.../..xoo..", 4, 3, computerCell, 30, noFour},
    {"ThreeCountedOnce", "..ooo..", 5, 4, computerCell, 100, noFour},
    {"ThreeWithAGap", "..o.oo.", 5, 5, computerCell, 100, noFour},
    {"ThreeOfTheMan", "..xxx..", 5, 4, manCell, 100, noFour},
    {"ThreeClosedAtBothEnds", "xooox..", 5, 3, computerCell, 0, noFour},
    {"HorizontalAndVerticalThree", "ooo..../xxo..../xxo....", 3, 2, computerCell, 200, noFour},
    {"ThreeSuppressesPairs", ".ooo.../.xxo...", 4, 3, computerCell, 100, noFour},
    {"ThreeAgainstTheTopEdge", "...o.../...o.../...o.../...x.../...x.../...o...", 0, 3,
     computerCell, 0, noFour},
    {"HorizontalTestedFirst", "oooo.../xxxo.../oxxo.../xxoox..", 2, 3, computerCell,
     fourInARowScore, horizontalWin},
    {"DownRightFromItsEnd", diagonalDownRight, 2, 0, computerCell, fourInARowScore, downRightWin},
    {"DownRightFromInside", diagonalDownRight, 4, 2, computerCell, fourInARowScore, downRightWin},
    {"DownLeft", "......o/.....ox/....oxx/...oxxx", 2, 6, computerCell, fourInARowScore,
     downLeftWin},
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const EvaluationCase& c, std::ostream* out) {
    *out << c.name;
}

class Evaluation : public testing::TestWithParam<EvaluationCase> {
protected:
    void expectScoreAndDirection(const Board& board, Cell player) const {
        const EvaluationCase& c = GetParam();
        const WinDirection expected = c.direction == noFour ? untouched : c.direction;

        WinDirection direction = untouched;
        EXPECT_EQ(evaluateMove(board, c.row, c.column, player, &direction), c.score);
        EXPECT_EQ(direction, expected);
        EXPECT_EQ(evaluateMove(board, c.row, c.column, player, nullptr), c.score);

        // Reset, because evaluateMove may have written the same direction and would hide a missing
        // write by isWinningMove.
        direction = untouched;
        EXPECT_EQ(isWinningMove(board, c.row, c.column, player, &direction),
                  c.score == fourInARowScore);
        EXPECT_EQ(direction, expected);
        EXPECT_EQ(isWinningMove(board, c.row, c.column, player, nullptr),
                  c.score == fourInARowScore);
    }
};

TEST_P(Evaluation, ScoresTheNewDisc) {
    expectScoreAndDirection(boardFromPicture(GetParam().picture), GetParam().player);
}

TEST_P(Evaluation, TreatsBothSidesAlike) {
    // The owner has to change along with the colours, or the disc would be scored for the side
    // that does not own it.
    const Cell other = GetParam().player == manCell ? computerCell : manCell;
    expectScoreAndDirection(exchangeColours(boardFromPicture(GetParam().picture)), other);
}

INSTANTIATE_TEST_SUITE_P(Engine, Evaluation, testing::ValuesIn(evaluationCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
