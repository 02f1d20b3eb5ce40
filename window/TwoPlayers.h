#pragma once

#include "engine/Gioco.h"

#include <string>

// Two people at the one board: the man's side plays the man's colour, the other side the other.
namespace Unit1 {

// Sets the option and its check mark; the caller starts the new game.
void applyTwoPlayers(bool on);
// Whether the side's discs are red: the man's side plays the man's colour.
bool playsRed(Cell side);
// "Red to move" or "Yellow to move", for the side whose disc the next press drops.
std::string toMoveText(Cell side);
// The status text of a position at rest: the side to move with two players, else nothing.
std::string restingStatusText();
// The same followed by what is told of the position ("Red to move · 4 wins · 1 2 3 5 6 7 lose"),
// or `told` alone without two players.
std::string restingStatusText(const std::string& told);
// "Red won !" or "Yellow won !".
std::string wonText(Cell side);

} // namespace Unit1
