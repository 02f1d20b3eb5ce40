#pragma once

// The solver's search: negamax with alpha-beta, on the bounds of the transposition table and
// the scores of the opening book. Plays on copies of the position and allocates nothing.

#include "engine/SolverPosition.h"
#include "engine/TranspositionTable.h"

#include <cstdint>
#include <stop_token>

namespace solver {

class OpeningBook;

class SolverSearch {
public:
    // `book` may be null. The table must be prepared.
    SolverSearch(TranspositionTable& table, const OpeningBook* book, std::stop_token stop);

    // The score of `position` when it lies strictly between alpha and beta; otherwise a bound
    // beyond the one it crosses: at most alpha when the score is at most alpha, at least beta
    // when it is at least beta. The side to move must not be able to win at once.
    int negamax(const Position& position, int alpha, int beta);

    // The exact score by a series of null-window searches that narrow the range it lies in.
    // The side to move must not be able to win at once.
    int bisect(const Position& position, int lowest, int highest);

    // Whether a stop was seen; every result since then means nothing.
    bool stopped() const { return stopped_; }

private:
    bool stopRequested();
    // The work of a search that began when `nodesBefore` positions had been searched: the number
    // of binary digits of the positions it searched.
    int workSince(std::uint64_t nodesBefore) const;

    TranspositionTable& table_;
    const OpeningBook* book_;
    std::stop_token stop_;
    std::uint64_t nodes_ = 0;
    bool stopped_ = false;
};

} // namespace solver
