#pragma once

// The scores of every position of up to some number of discs, a position and its mirror image
// once, as scripts/make-opening-book --scores writes them. The book is read where it lies (built
// into the program), so it costs nothing until a look-up touches its pages.
//
// The form, every number little-endian: the eight bytes "VNTLSCOR", the number of entries
// (4 bytes), the depth (1 byte: every position of up to that many discs where nobody has
// completed four is in the book), 3 bytes of zero; then one 8-byte entry a position, in
// increasing order: the canonical key (SolverPosition.h) shifted left by 8, plus the score + 64.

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

    std::optional<int> findScore(std::uint64_t canonicalKey) const;
    // The most discs of its positions; -1 for the empty book.
    int deepestMoveCount() const { return deepest_; }
    std::size_t size() const { return count_; }

private:
    std::uint64_t entry(std::size_t index) const;

    const unsigned char* entries_ = nullptr;
    std::size_t count_ = 0;
    int deepest_ = -1;
};

} // namespace solver
