#pragma once

#include "window/GameState.h"

#include <ostream>

// Every field by name, so that a failed comparison of whole values says which one differs.
namespace Unit1 {
void PrintTo(const TGameOptions& options, std::ostream* out);
void PrintTo(const TGameState& state, std::ostream* out);
} // namespace Unit1
