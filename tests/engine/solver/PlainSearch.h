#pragma once

// An oracle for the solver's tests: the exact score of a position by trying every line of play
// to its end on a plain grid of cells, with no pruning, no table and none of the solver's bit
// tricks. Only for positions near the end of a game.

#include <string_view>

// The score, in the solver's convention, of the position after the columns of `moves` (digits 1
// to 7, a legal game not yet over).
int plainScore(std::string_view moves);
