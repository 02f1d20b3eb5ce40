/*
 * Moves discs between the played list and a stack of take-backs, one group each, so that putBack
 * restores just what one takeBackTo removed.
 */
#include "window/MoveHistory.h"

#include <algorithm>

namespace Unit1 {

void MoveHistory::clear() {
    moves_.clear();
    takenBack_.clear();
    countedEnd_.reset();
    ++changes_;
}

void MoveHistory::record(const Move& move) {
    moves_.push_back(move);
    takenBack_.clear();
    ++changes_;
}

std::vector<Move> MoveHistory::takeBackTo(Cell side) {
    if (!hasDiscOf(side)) {
        return {};
    }
    std::vector<Move> taken;
    // The check above guarantees that a disc of `side` turns up before moves_ runs empty.
    do {
        taken.push_back(moves_.back());
        moves_.pop_back();
    } while (taken.back().side != side);
    // Reversed into playing order, so that putBack can append the group unchanged: taken 5, 4 is
    // kept as 4, 5.
    takenBack_.emplace_back(taken.rbegin(), taken.rend());
    ++changes_;
    return taken;
}

std::vector<Move> MoveHistory::putBack() {
    if (takenBack_.empty()) {
        return {};
    }
    std::vector<Move> put = std::move(takenBack_.back());
    takenBack_.pop_back();
    moves_.insert(moves_.end(), put.begin(), put.end());
    ++changes_;
    return put;
}

bool MoveHistory::hasDiscOf(Cell side) const {
    return std::any_of(moves_.begin(), moves_.end(),
                       [side](const Move& move) { return move.side == side; });
}

} // namespace Unit1
