#pragma once

// The opening book built into the program, from resources/opening-book.txt.

#include "engine/OpeningBook.h"

#include <string_view>

namespace solver {

// The book's text as shipped.
std::string_view shippedBookText();

// The shipped book, read on the first call (from any thread; later calls wait for that one).
// It never changes after, so solvers on several threads may share it. A text that cannot be
// read, which its test rules out, gives the empty book.
const OpeningBook& shippedBook();

} // namespace solver
