#pragma once

#include "engine/Gioco.h"
#include "engine/Solver.h"

#include <string>

// The solver's answers as the window uses and tells them, for the side to move.
namespace Unit1 {

// How many moves of its own the side to move makes, this one included, until the game ends
// as `score` says, with `discs` discs on the board now; 0 for a draw.
int ownMovesToEnd(int score, int discs);

// The analysis in the look-ahead's form: each column's score, fullColumnScore for a full one.
::ScoreVector scoreVectorOf(const solver::Analysis& analysis);

// "(wins in 5 moves)", "(draws)", "(loses in 8 moves)": the column played now with `score`.
std::string outcomeText(int score, int discs);

// "Hint: column 4 (wins in 5 moves)": the column to play, numbered from 0, and its outcome.
std::string hintText(std::int32_t column, int score, int discs);

// The columns grouped by outcome, best first, numbered from 1: "4 wins · 3 5 draw · 1 2 6 7
// lose". Full columns are left out.
std::string analysisText(const solver::Analysis& analysis);

} // namespace Unit1
