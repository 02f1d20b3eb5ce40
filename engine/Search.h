#pragma once

// The look-ahead, written once over any evaluation with evaluateMove's first four arguments, so
// that a reference evaluation can drive exactly the same search. Full width, in place on one
// working board, no allocation: place a trial disc, evaluate, recurse, remove.

#include "engine/Gioco.h"

#include <cstdint>

namespace search {

constexpr Cell opponentOf(Cell player) {
    return player == manCell ? computerCell : manCell;
}

constexpr bool decided(std::int32_t score) {
    return score >= fourInARowScore || score <= -fourInARowScore;
}

// The mover's evaluation combined with the opponent's best answer. A decided answer replaces the
// evaluation; scores are never clamped, a won or lost line is told by its value alone.
constexpr std::int32_t combine(std::int32_t evaluation, std::int32_t bestAnswer) {
    if (bestAnswer == fullColumnScore) {
        return evaluation; // this move filled the board
    }
    if (decided(bestAnswer)) {
        return -bestAnswer;
    }
    return evaluation - bestAnswer;
}

template <typename Evaluate>
std::int32_t scoreColumnWith(const Evaluate& evaluate, std::int32_t depth, Board& work,
                             std::int32_t column, Cell player) {
    const std::int32_t row = landingRow(work, column);
    if (row == noRow) {
        return fullColumnScore;
    }
    Cell& trial = work[row * boardColumns + column];
    trial = player;
    std::int32_t evaluation = evaluate(work, row, column, player);
    if (evaluation == fourInARowScore) {
        evaluation += depth; // a win found sooner scores higher
    }
    if (depth == 1 || evaluation >= fourInARowScore) {
        trial = emptyCell;
        return evaluation;
    }
    const Cell opponent = opponentOf(player);
    std::int32_t bestAnswer = fullColumnScore;
    for (std::int32_t answer = 0; answer < boardColumns; ++answer) {
        const std::int32_t score = scoreColumnWith(evaluate, depth - 1, work, answer, opponent);
        bestAnswer = score > bestAnswer ? score : bestAnswer;
    }
    trial = emptyCell;
    return combine(evaluation, bestAnswer);
}

template <typename Evaluate>
ScoreVector scoreAllColumns(const Evaluate& evaluate, const Board& board, Cell player,
                            std::int32_t depth) {
    Board work;
    copyBoard(board, work);
    ScoreVector scores;
    scores.fill(fullColumnScore);
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        scores[column] = scoreColumnWith(evaluate, depth, work, column, player);
    }
    return scores;
}

} // namespace search
