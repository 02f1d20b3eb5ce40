#pragma once

// The look-ahead, written once over the way a trial disc is judged, so that a reference
// evaluation can drive exactly the same search. Full width, in place on one working board, no
// allocation: place a trial disc, evaluate, recurse, remove.
//
// `Lines` is what the evaluation reads besides the board:
//   std::int32_t evaluate(std::int32_t cell, Cell player, WinDirection*) const;
//       judges the trial disc just stored at `cell` on the board, before it is placed in `lines`
//   void place(std::int32_t cell, Cell player);
//   void remove(std::int32_t cell, Cell player);
// A trial disc is placed in `lines` only while the search looks at the answers below it; one that
// ends its line of play (a four, or the last ply), as most do, never is.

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

template <typename Lines>
std::int32_t bestAnswer(Lines& lines, std::int32_t depth, Board& work, Cell player);

// One trial disc: store it, judge it, look at the answers when the line of play goes on (no four
// and depth left), take it back. `lastPly` lets the compiler lay out the leaves, most of the
// search, as a tight loop with nothing below them.
template <bool lastPly, typename Lines>
inline std::int32_t scoreDrop(Lines& lines, std::int32_t depth, Board& work, std::int32_t column,
                              Cell player) {
    const std::int32_t row = landingRow(work, column);
    if (row == noRow) {
        return fullColumnScore;
    }
    const std::int32_t cell = cellIndex(row, column);
    work[cell] = player;
    std::int32_t score = lines.evaluate(cell, player, nullptr);
    if (score == fourInARowScore) {
        score += depth; // a win found sooner scores higher
    } else if (!lastPly && depth > 1) {
        lines.place(cell, player);
        score = combine(score, bestAnswer(lines, depth - 1, work, opponentOf(player)));
        lines.remove(cell, player);
    }
    work[cell] = emptyCell;
    return score;
}

template <bool lastPly, typename Lines>
std::int32_t bestDrop(Lines& lines, std::int32_t depth, Board& work, Cell player) {
    std::int32_t best = fullColumnScore;
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        const std::int32_t score = scoreDrop<lastPly>(lines, depth, work, column, player);
        best = score > best ? score : best;
    }
    return best;
}

// The highest score among the seven drops of `player`, fullColumnScore when none is possible.
template <typename Lines>
std::int32_t bestAnswer(Lines& lines, std::int32_t depth, Board& work, Cell player) {
    return depth == 1 ? bestDrop<true>(lines, depth, work, player)
                      : bestDrop<false>(lines, depth, work, player);
}

template <typename Lines>
std::int32_t scoreColumnWith(Lines& lines, std::int32_t depth, Board& work, std::int32_t column,
                             Cell player) {
    return scoreDrop<false>(lines, depth, work, column, player);
}

template <typename Lines>
ScoreVector scoreAllColumns(Lines& lines, Board& work, Cell player, std::int32_t depth) {
    ScoreVector scores;
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        scores[column] = scoreColumnWith(lines, depth, work, column, player);
    }
    return scores;
}

} // namespace search
