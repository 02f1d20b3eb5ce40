#pragma once

// What vantel-solve prints after a position's line.

#include "engine/Solver.h"
#include "solve/Options.h"

#include <string>

// The score or the weak score of `position`, followed by its best columns, or its seven column
// scores, as `options` ask.
std::string scoreText(solver::Solver& solver, const solver::Position& position,
                      const SolveOptions& options);
