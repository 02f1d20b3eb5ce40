#pragma once

// The move evaluation in its literal text form: build the seven-character text of each line,
// search the patterns in it as substrings. Slow and plainly right: the tests compare the engine's
// evaluation with it, and the benchmark drives the engine's search with it as the baseline.

#include "engine/Gioco.h"

#include <cstdint>

std::int32_t literalEvaluateMove(const Board& board, std::int32_t row, std::int32_t column,
                                 Cell player, WinDirection* direction);

// The seven column scores of the engine's search, every position judged by literalEvaluateMove.
ScoreVector literalColumnScores(const Board& board, Cell player, std::int32_t depth);
