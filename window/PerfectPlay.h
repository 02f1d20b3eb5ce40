#pragma once

#include "engine/Gioco.h"
#include "window/SolverWorker.h"

#include <cstdint>

namespace Unit1 {

// The computer's column with perfect play on the game's Board: one of the columns of the best
// solver score (the fastest win, else a draw, else the slowest loss), the look-ahead's random
// choice deciding among them. Waits for the worker, handling no message meanwhile. `scores`
// gets 1 for each best column, 0 for every other one that can take a disc and fullColumnScore
// for a full one; noColumn when the game is over.
std::int32_t perfectColumn(SolverWorker& worker, ::ScoreVector& scores);
// Sets "Computer plays perfectly" and its check mark.
void applyComputerPerfect(bool on);

// While the perfect computer plays, the worker thinks ahead on the man's time. With the man to
// move in the game's Board: about the computer's answer to each column he may play, the
// middle ones first; otherwise about nothing.
void thinkAheadOfTheMan(SolverWorker& worker);
// With the man's disc just dropped: about the computer's answer to it alone, while the disc
// blinks.
void thinkAheadOfTheComputer(SolverWorker& worker);

} // namespace Unit1
