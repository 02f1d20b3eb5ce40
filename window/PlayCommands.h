#pragma once

// Undo, Redo and Hint act on a position at rest: they are off from the press of a column until
// the man (or, in a two-player game, the next side) is to move again, so that none of them can
// run inside a turn's message pumps.
namespace Unit1 {

void disablePositionCommands();
// Each as the game allows now: Undo while there is a turn to take back, Redo while there are
// discs taken back, Hint until the game is over.
void enablePositionCommands(bool gameOver);

} // namespace Unit1
