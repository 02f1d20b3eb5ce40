#pragma once

// Exact scores of positions near the start, which no search answers in time, looked up by the
// position's canonical key (a position and its mirror image share an entry).
//
// The text form has one entry a line: the columns played as digits 1 to 7, a space and the
// score (the line of an empty board starts with the space).

#include "engine/SolverPosition.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

class OpeningBook {
public:
    // The empty book.
    OpeningBook() = default;

    // The book of `text`; on a bad line, nothing, and `error` says which line and why.
    static std::optional<OpeningBook> read(std::string_view text, std::string& error);

    std::optional<int> find(std::uint64_t canonicalKey) const;
    std::optional<int> find(const Position& position) const {
        return find(position.canonicalKey());
    }
    // The most discs of any entry; -1 for the empty book.
    int deepestMoveCount() const { return deepest_; }
    std::size_t size() const { return entries_.size(); }

private:
    // The key shifted up over the score, in key order.
    std::vector<std::uint64_t> entries_;
    int deepest_ = -1;
};

} // namespace solver
