#pragma once

#include "engine/Gioco.h"
#include "engine/Solver.h"

#include <functional>

// The exact analysis of the position at rest, for Hint and "Show analysis": the worker computes
// it off the window's thread, and it is kept until the position changes.
namespace Unit1 {

using AnalysisUse = std::function<void(const solver::Analysis&)>;

// Calls `use` with the analysis of the game's Board for `side` to move: at once when it is
// known, otherwise from the message loop once the worker has it, unless the position changes
// first. Meanwhile the status bar tells "Analysing ...".
void withAnalysis(Cell side, AnalysisUse use);
// A position has come to rest: as forgetAnalysis, unless what is known or asked is of this very
// position (the game's Board, the side to move), which keeps it and what waits for it.
void forgetOtherPositions();
// Once the player has asked for a hint or the analysis, the worker works out the analysis of
// each position at rest before he asks again, so that it is there at once; a player who never
// asks spends nothing on it.
void analyseAhead();
// Whether the analysis of the game's Board with the side to move is known.
bool analysisKnown();
// Sets "Show analysis" and its check mark; the caller shows or hides the analysis.
void applyShowAnalysis(bool on);
// The position changes: the job in progress stops, what waited for it is dropped, and what the
// status bar told of the old position goes.
void forgetAnalysis();
// The outcome of every column in the status bar, when "Show analysis" is on, a side is to move
// (Hint is enabled) and the debug readout does not hold the status bar.
void showAnalysis();
// "Show analysis" was turned off: the status bar no longer shows what it put there.
void hideAnalysis();

} // namespace Unit1
