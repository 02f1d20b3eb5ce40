#pragma once

// Seeded random games for the solver's tests, as the columns played (digits 1 to 7).

#include <cstdint>
#include <string>

// The first `discs` moves of a random game that is still going on after them (no four, board
// not full), the same for the same seed; `discs` at most 41.
std::string randomOpenGame(std::uint64_t seed, int discs);

// The columns of `moves` seen in a mirror: 1 for 7, 2 for 6 and so on.
std::string mirrored(std::string moves);
