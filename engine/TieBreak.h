#pragma once

#include "engine/Gioco.h"

#include <cstdint>

// The column with the highest score; among equal ones, the one at a position drawn from a
// generator seeded with the calendar second. noColumn, with no draw, when every column is full.
std::int32_t pickAmongBest(const ScoreVector& scores);
