#pragma once

// The solver's scores, from the side to move: 0 for a draw; a win completed with the winner's own
// k-th disc scores 22 - k, a loss likewise with a minus sign, counted in the opponent's discs. So
// the side that begins, winning with its last, 21st disc, scores 1; a win with one's 4th disc
// scores 18.

#include "engine/SolverPosition.h"

namespace solver {

inline constexpr int drawScore = 0;
inline constexpr int discsPerSide = solverCells / 2;

// A win completed with the winner's own `disc`-th disc.
constexpr int winWithDiscScore(int disc) {
    return discsPerSide + 1 - disc;
}

// The side to move completes four with its next disc, after `moves` discs on the board.
constexpr int winNowScore(int moves) {
    return (solverCells + 1 - moves) / 2;
}

// The other side completes four with its next disc, whatever the side to move plays.
constexpr int lossNextScore(int moves) {
    return -((solverCells - moves) / 2);
}

// The last disc, the `moves`-th, completed four for the other side.
constexpr int lostScore(int moves) {
    return -((solverCells + 2 - moves) / 2);
}

// The best and the worst a side to move can still reach when neither side completes four with
// its next disc.
constexpr int highestScoreLater(int moves) {
    return (solverCells - 1 - moves) / 2;
}
constexpr int lowestScoreLater(int moves) {
    return -((solverCells - 2 - moves) / 2);
}

} // namespace solver
