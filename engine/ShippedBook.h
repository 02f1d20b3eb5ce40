#pragma once

// The opening book built into the program: the text of resources/opening-book.txt, and beside
// it the scores of every position near the start, resources/score-book.bin.

#include "engine/OpeningBook.h"

#include <string_view>

namespace solver {

// The book's text as shipped.
std::string_view shippedBookText();
// The score book's bytes as shipped (ScoreBook.h tells their form).
std::string_view shippedScoreBookBytes();

// The shipped book with the shipped scores, made on the first call (from any thread; later calls
// wait for that one). The scores are read where they lie, the text on the first look-up that
// needs it, once for all threads, so solvers on several threads may share the book. A text or
// scores that cannot be read, which their tests rule out, give no entries.
const OpeningBook& shippedBook();

} // namespace solver
