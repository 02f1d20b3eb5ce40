#pragma once

#include "engine/Gioco.h"

#include <cstdint>

namespace Unit1 {

// The column the hint names for `side` on `board`: the strongest play the program knows, or
// noColumn on a full board.
std::int32_t hintColumn(const ::Board& board, Cell side);

} // namespace Unit1
