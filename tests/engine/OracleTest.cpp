// The engine's evaluation and search against the literal text form of the evaluation, on
// positions reached by random play.

#include "tests/engine/literal/LiteralEvaluation.h"
#include "tests/support/BoardPicture.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// Both evaluations start from this value, so comparing directions also proves that neither writes
// one when there is no four.
constexpr WinDirection untouched = 77;
// Fixed, so a failing position comes back on every run. The raw output of mt19937 is set by the
// standard, and it is used directly with a remainder instead of through a library-dependent
// distribution.
constexpr std::uint32_t seed = 20240611;
constexpr std::int32_t evaluatedPositions = 3000;
// The searches are the slow part: shards let ctest run them side by side.
constexpr std::int32_t searchShards = 8;
constexpr std::int32_t searchedPositionsPerShard = 250;
constexpr std::int32_t deepestSearch = 4;

struct Position {
    Board board{};
    Cell toMove = manCell;
};

Cell otherSide(Cell player) {
    return player == manCell ? computerCell : manCell;
}

// A game of random length played at random, ending early at a four, as a game would.
Position randomPosition(std::mt19937& random) {
    Position position;
    position.toMove = random() % 2 == 0 ? manCell : computerCell;
    // Ranges from 0 to boardCells inclusive, so empty boards and completely filled ones can both
    // come up.
    const auto moves = static_cast<std::int32_t>(random() % (boardCells + 1));
    for (std::int32_t move = 0; move < moves; ++move) {
        std::vector<std::int32_t> open;
        for (std::int32_t column = 0; column < boardColumns; ++column) {
            if (landingRow(position.board, column) != noRow) {
                open.push_back(column);
            }
        }
        // The list cannot be empty: fewer than boardCells discs have been placed before any move,
        // so some column still has room.
        const std::int32_t column = open[random() % open.size()];
        const std::int32_t row = landingRow(position.board, column);
        const Cell mover = position.toMove;
        position.board[cellIndex(row, column)] = mover;
        // The turn passes before the test for a four, so a game that ends early leaves the losing
        // side to move.
        position.toMove = otherSide(mover);
        if (literalEvaluateMove(position.board, row, column, mover, nullptr) >= fourInARowScore) {
            break;
        }
    }
    return position;
}

std::vector<Position> randomPositions(std::int32_t count, std::uint32_t shard = 0) {
    // One generator runs through the whole batch, so a position depends on its place in the batch
    // as well as on the shard.
    std::mt19937 random(seed + shard);
    std::vector<Position> positions;
    for (std::int32_t i = 0; i < count; ++i) {
        positions.push_back(randomPosition(random));
    }
    return positions;
}

testing::AssertionResult evaluatesAsTheLiteralForm(const Board& board, std::int32_t row,
                                                   std::int32_t column) {
    // The disc's own colour is the player, as if that disc had just been dropped, though later
    // discs may lie around it.
    const Cell owner = board[cellIndex(row, column)];
    WinDirection expectedDirection = untouched;
    const std::int32_t expected =
        literalEvaluateMove(board, row, column, owner, &expectedDirection);

    WinDirection direction = untouched;
    const std::int32_t score = evaluateMove(board, row, column, owner, &direction);
    WinDirection winDirection = untouched;
    const bool wins = isWinningMove(board, row, column, owner, &winDirection);
    // Score, direction and the win test must all agree. isWinningMove gets its own direction
    // variable so that a stray or missing write by either function is seen separately.
    if (score == expected && direction == expectedDirection &&
        wins == (expected == fourInARowScore) && winDirection == expectedDirection) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << pictureOf(board) << " at (" << row << "," << column << "): score " << score
           << " direction " << direction << " wins " << wins << " direction " << winDirection
           << ", expected score " << expected << " direction " << expectedDirection;
}

TEST(Oracle, EvaluatesEveryDiscAsTheLiteralForm) {
    for (const Position& position : randomPositions(evaluatedPositions)) {
        for (std::int32_t cell = 0; cell < boardCells; ++cell) {
            if (position.board[cell] != emptyCell) {
                // Recovers row and column from the index: with seven columns, cell 17 is row 2,
                // column 3.
                ASSERT_TRUE(evaluatesAsTheLiteralForm(position.board, cell / boardColumns,
                                                      cell % boardColumns));
            }
        }
    }
}

class OracleSearch : public testing::TestWithParam<std::uint32_t> {};

TEST_P(OracleSearch, ScoresEveryColumnAsTheSearchOverTheLiteralForm) {
    // Adding 1 keeps shard 0 from repeating the sequence used by the evaluation test, which runs
    // with shard number 0.
    for (const Position& position : randomPositions(searchedPositionsPerShard, GetParam() + 1)) {
        for (std::int32_t depth = 1; depth <= deepestSearch; ++depth) {
            ScoreVector scores{};
            // The chosen column is ignored here, since equal columns are settled by the clock;
            // just the scores are compared.
            chooseColumn(position.board, position.toMove, depth, &scores);
            ASSERT_EQ(scores, literalColumnScores(position.board, position.toMove, depth))
                << pictureOf(position.board) << " for " << position.toMove << " at depth " << depth;
        }
    }
}

// Range leaves out its end, so the shards are 0 to 7 and search 2000 positions in all.
INSTANTIATE_TEST_SUITE_P(Oracle, OracleSearch, testing::Range<std::uint32_t>(0, searchShards));

} // namespace
