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
//
// Beside the text, a score book may hold the scores of every position up to its depth, read
// where they lie at no cost. Its scores come first; the text is read only for what they lack:
// deeper positions, and best columns.

#include "engine/ScoreBook.h"
#include "engine/SolverPosition.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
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
    // The book of `text`, which must outlive it, read on the first look-up that needs the text
    // (from any thread; the others wait for that one). A text that does not read gives no
    // entries: for a text that a test has read, such as the shipped one.
    static OpeningBook readOnFirstNeed(std::string_view text);
    // What deepestMoveCount() of the book of `text`, a text that reads, is: from its last line
    // alone, at no cost.
    static int deepestMoveCountOf(std::string_view text);

    std::optional<BookEntry> find(const Position& position) const;
    // The score alone: what the search asks.
    std::optional<int> findScore(const Position& position) const;
    // The most discs of any entry; -1 for the empty book.
    int deepestMoveCount() const { return std::max(deepest_, scores_.deepestMoveCount()); }

    // From now on, scores are looked up in `scores` first, which must outlive the book; the
    // text's own scores answer only the positions that `scores` lacks.
    void addScores(const ScoreBook& scores) { scores_ = scores; }

private:
    // The text's entries, each from the highest bit down: the key, the best columns of the
    // canonical position (all clear when the entry names none) and the score; in key order.
    // Shared by the copies of a book, which read it once.
    struct Text {
        std::string_view unread; // the text of a book read on first need
        std::once_flag read;
        std::vector<std::uint64_t> entries;
    };

    const std::vector<std::uint64_t>& entries() const;
    std::optional<std::uint64_t> entryFor(const Position& position) const;

    std::shared_ptr<Text> text_ = std::make_shared<Text>();
    int deepest_ = -1;
    ScoreBook scores_;
};

} // namespace solver
