#pragma once

// Every position a game reaches, by number of discs, as the score book's generator enumerates
// them.

#include "engine/SolverPosition.h"

#include <string>
#include <vector>

// A position, with the columns that reach it.
struct Reached {
    std::string moves;
    solver::Position position;
};

// The positions one disc after `reached` where nobody has completed four, with their columns.
std::vector<Reached> openChildren(const Reached& reached);

// For 0 to `depth` discs, every position where nobody has completed four, one of each mirror
// pair.
std::vector<std::vector<Reached>> openLevels(int depth);
