#pragma once

#include "engine/Gioco.h"

#include <cstdint>
#include <optional>

// Men who play the game's board as it stands, for whole games.

// The column where a disc of `player` would complete four, if any.
std::optional<std::int32_t> winningColumnFor(Cell player);
// A man who takes a win when there is one and otherwise plays as the Easy level does. Moving
// first, with the ties broken as the fixed clock makes them, he wins against the Easy level.
std::int32_t easyManColumn();
// A weak man: always the leftmost column with room.
std::int32_t leftmostFreeColumn();
