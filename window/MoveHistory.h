#pragma once

#include "engine/Gioco.h"
#include "window/Statistics.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Unit1 {

// One disc of a game: where it came to rest and whose it is.
struct Move {
    std::int32_t row;
    std::int32_t column;
    Cell side;
    bool operator==(const Move&) const = default;
};

// The discs of the current game in the order they were dropped, and the discs taken back that
// can still be put back.
class MoveHistory {
public:
    // A new game: no disc at all.
    void clear();
    // A disc just dropped; the discs taken back before can no longer be put back.
    void record(const Move& move);
    // Takes back the newest discs down to and including the newest one of `side`, and returns
    // them newest first; nothing when `side` has no disc.
    std::vector<Move> takeBackTo(Cell side);
    // Puts back the discs of the latest take-back not put back yet, and returns them oldest
    // first; nothing when there is none.
    std::vector<Move> putBack();

    // The count the game's end added to the statistics, kept until a take-back withdraws it.
    void setCountedEnd(const CountedGame& end) { countedEnd_ = end; }
    // The count of the end, once: a take-back reopens the game and withdraws it.
    std::optional<CountedGame> takeCountedEnd() { return std::exchange(countedEnd_, std::nullopt); }

    bool hasDiscOf(Cell side) const;
    bool canPutBack() const { return !takenBack_.empty(); }
    const std::vector<Move>& moves() const { return moves_; }
    // Counts every change, so that a command can tell whether another one changed the game
    // inside one of its message pumps.
    std::uint32_t changes() const { return changes_; }

private:
    std::vector<Move> moves_;
    // Each take-back's discs, oldest first; the latest take-back last.
    std::vector<std::vector<Move>> takenBack_;
    std::optional<CountedGame> countedEnd_;
    std::uint32_t changes_ = 0;
};

} // namespace Unit1
