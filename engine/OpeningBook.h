#pragma once

// Exact scores of positions near the start, which no search answers in time, looked up by the
// position's canonical key (a position and its mirror image share an entry). Where the computer
// must move, an entry can also name the columns of the best score, so that choosing one of them
// takes no search at all.
//
// The text form has one entry a line: the columns played as digits 1 to 7, a space and the
// score (the line of an empty board starts with the space), and optionally a space and the best
// columns as digits, in any order. The lines come in order of their discs, fewest first, so
// that the last line tells the book's depth without the book being read.

#include "engine/ScoreBook.h"
#include "engine/SolverPosition.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

// Element k tells whether column k is one of the columns of the best score.
using BestColumns = std::array<bool, solverColumns>;

struct BookEntry {
    int score = 0;
    std::optional<BestColumns> bestColumns;
};

class OpeningBook {
public:
    // The empty book.
    OpeningBook() = default;

    // The book of `text`; on a bad line, nothing, and `error` says which line and why.
    static std::optional<OpeningBook> read(std::string_view text, std::string& error);
    // What deepestMoveCount() of the book of `text`, a text that reads, is: from its last line
    // alone, at no cost.
    static int deepestMoveCountOf(std::string_view text);

    std::optional<BookEntry> find(const Position& position) const;
    // The score alone: what the search asks.
    std::optional<int> findScore(const Position& position) const;
    // The most discs of any entry; -1 for the empty book.
    int deepestMoveCount() const { return std::max(deepest_, scores_.deepestMoveCount()); }
    std::size_t size() const { return entries_.size(); }

    // From now on, the positions that the text does not hold are looked up in `scores` too,
    // which must outlive the book: their entries name no best columns.
    void addScores(const ScoreBook& scores) { scores_ = scores; }

private:
    std::optional<std::uint64_t> entryFor(std::uint64_t canonicalKey) const;

    // From the highest bit down: the key, the best columns of the canonical position (all clear
    // when the entry names none) and the score; in key order.
    std::vector<std::uint64_t> entries_;
    int deepest_ = -1;
    ScoreBook scores_;
};

} // namespace solver
