#pragma once

// Writes the score book (ScoreBook.h) that holds a set of positions' scores.

#include <cstdint>
#include <string>
#include <vector>

namespace solver {

struct ScoreEntry {
    std::uint64_t canonicalKey = 0;
    int score = 0;
};

// The bytes of the book of `depth` that holds `entries`, in whatever order they come. Throws
// std::invalid_argument when a key comes twice, a score is no solver's score or the depth is no
// number of discs.
std::string scoreBookBytes(std::vector<ScoreEntry> entries, int depth);

} // namespace solver
