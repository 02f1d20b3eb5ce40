#pragma once

// The scores of every position of up to some number of discs, a position and its mirror image
// once, as scripts/make-opening-book --scores has them written (ScoreBookWriter.h). The book is
// read where it lies (built into the program), so it costs nothing until a look-up touches its
// pages.
//
// It holds no keys, only a table of bytes in three blocks of equal length: a hash of a position's
// canonical key (SolverPosition.h) picks one cell in each block, and the three cells XORed
// together give the score + 64 (ScoreBookCells.h). That takes 1.23 bytes a position, and a
// look-up reads three bytes; but for a position it was not built from, the cells give any byte.
// It is built from every position of up to its depth that a game reaches, so a look-up must come
// from a game. A byte that is no score of the position's number of discs is answered as nothing,
// and so is a position where a side has completed four.
//
// The form, every number little-endian: the eight bytes "VNTLSCR2", the number of positions
// (4 bytes), the depth (1 byte), 3 bytes of zero, the hash's seed (4 bytes, below 2^15) and the
// length of a block (4 bytes); then the three blocks, one byte a cell.

#include "engine/SolverPosition.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solver {

class ScoreBook {
public:
    // The book of no positions.
    ScoreBook() = default;

    // The book in `bytes`, which must outlive it; empty bytes give the empty book. Nothing when
    // the bytes are no book, and `error` says why.
    static std::optional<ScoreBook> view(std::string_view bytes, std::string& error);

    // The score of a position that a game reaches, where nobody has completed four; nothing
    // when it has more discs than the book's depth.
    std::optional<int> findScore(const Position& position) const;
    // The best of the columns of a position of fewer discs than the depth, each a four at once
    // or the score the book gives the position it leads to; nothing when the book lacks one.
    std::optional<int> bestOfColumns(const Position& position) const;
    // The most discs of its positions; -1 for the empty book.
    int deepestMoveCount() const { return deepest_; }
    std::size_t size() const { return count_; }

private:
    const unsigned char* cells_ = nullptr;
    std::size_t count_ = 0;
    std::uint64_t seed_ = 0;
    std::uint64_t blockLength_ = 0;
    int deepest_ = -1;
};

} // namespace solver
