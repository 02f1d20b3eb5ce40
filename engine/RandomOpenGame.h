#pragma once

// The first moves of a random game, each disc dropped into a column chosen uniformly among those
// not full: for the solver's tests and measurements, which want positions as games reach them.

#include <random>
#include <string>

namespace solver {

// The columns (digits 1 to 7) of `discs` random moves into `moves`; false when a disc completed
// four first, and `moves` then holds what came before it.
bool playRandomOpenGame(std::mt19937_64& random, int discs, std::string& moves);

} // namespace solver
