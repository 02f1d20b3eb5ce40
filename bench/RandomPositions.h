#pragma once

#include "engine/Gioco.h"

#include <cstddef>
#include <vector>

// Positions where the computer is to move in a game still going on, each from a random game of
// random length (whoever began), the same ones in every run. The positions differ from one
// another, so that a search walking through them meets what a game meets: code and branches
// that have not just seen the very same search.
std::vector<Board> randomComputerPositions(std::size_t count);
