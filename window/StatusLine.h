#pragma once

#include <string>

// The status bar of a position at rest, in one format for every game: the side to move (with
// two players), then what is told of the position, a hint or else the analysis ("Red to move ·
// 4 wins · 3 5 draw · 1 2 6 7 lose"). A hint belongs to its position and keeps its place until
// the position changes.
namespace Unit1 {

// The analysis, or "Analysing ..." while it is worked out, after the side to move; nothing while
// a hint holds the place.
void tellAnalysis(const std::string& text);
// The hint after the side to move, until the position changes.
void tellHint(const std::string& text);
// Takes back what tellAnalysis put in the status bar (a hint stays), leaving the side to move.
void untellAnalysis();
// The position changed: what was told of the old one goes from the status bar, the side to move
// stays; the other texts (the debug readout, the end of a game) are left alone.
void untellPosition();

} // namespace Unit1
