// The solver's searches that the checked build could not afford: this suite runs optimised.

#include "engine/MoveText.h"
#include "engine/Solver.h"
#include "engine/SolverScore.h"
#include "tests/engine/solver/RandomGames.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using solver::Position;

Position positionOf(std::string_view moves) {
    return solver::readMoves(moves).position;
}

// How a game with perfect play from a position must end, from the score alone: who completes
// four (or nobody), and with which of its discs.
struct Ending {
    bool moverWins = false;
    bool drawn = false;
    int winningDisc = 0;

    friend bool operator==(const Ending&, const Ending&) = default;
};

Ending endingOf(int score) {
    if (score == solver::drawScore) {
        return {false, true, 0};
    }
    return {score > 0, false, solver::discsPerSide + 1 - std::abs(score)};
}

// Plays from `moves` a column of the best score each turn, checking on the way that the best
// column score is the position's score, and tells how the game ended.
Ending playPrincipalLine(solver::Solver& solver, std::string moves) {
    const bool firstMoverBegan = moves.size() % 2 == 0;
    for (;;) {
        const Position position = positionOf(moves);
        const int score = *solver.solve(position);
        const solver::Analysis analysis = *solver.analyse(position);
        const auto best = std::max_element(analysis.begin(), analysis.end());
        EXPECT_EQ(*best, score) << moves;
        const solver::BestColumns bestColumns = *solver.bestColumns(position);
        for (int column = 0; column < solver::solverColumns; ++column) {
            EXPECT_EQ(bestColumns[column], analysis[column] == *best) << moves << " " << column;
        }
        const int column = static_cast<int>(best - analysis.begin());
        const bool wins = position.isWinningMove(column);
        moves += static_cast<char>('1' + column);
        if (wins) {
            const bool beganWins = moves.size() % 2 == 1;
            return {beganWins == firstMoverBegan, false, static_cast<int>(moves.size() + 1) / 2};
        }
        if (moves.size() == solver::solverCells) {
            return {false, true, 0};
        }
    }
}

TEST(SolverDeepTest, PrincipalLinesEndAsTheirScoresSay) {
    solver::Solver solver;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const std::string moves = randomOpenGame(seed, 14 + static_cast<int>(seed % 12));
        const int score = *solver.solve(positionOf(moves));
        EXPECT_EQ(playPrincipalLine(solver, moves), endingOf(score)) << moves << " " << score;
    }
}

TEST(SolverDeepTest, MirrorImagesAnalyseTheSame) {
    solver::Solver solver;
    for (std::uint64_t seed = 100; seed < 120; ++seed) {
        const std::string moves = randomOpenGame(seed, 12 + static_cast<int>(seed % 10));
        const solver::Analysis analysis = *solver.analyse(positionOf(moves));
        solver::Analysis mirror = *solver.analyse(positionOf(mirrored(moves)));
        std::reverse(mirror.begin(), mirror.end());
        EXPECT_EQ(analysis, mirror) << moves;
    }
}

} // namespace
