#pragma once

// What vantel-solve prints after a position's line.

#include "engine/Solver.h"
#include "solve/Options.h"

#include <string>

// The score, the weak score or the seven column scores of `position`, as `options` ask.
std::string scoreText(solver::Solver& solver, const solver::Position& position,
                      const SolveOptions& options);
