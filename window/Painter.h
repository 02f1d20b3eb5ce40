#pragma once

#include "engine/Gioco.h"

#include <cstdint>

// Draws the game board into the main window's picture. Every operation works out the geometry
// afresh from the picture's current size, so a board-size change between two frames of a blink
// simply goes on at the new size.
namespace Unit1 {

// Repaints the whole picture from Board, then runs the message pump once.
void drawBoard();
// Repaints one hole, with its disc or empty, and optionally the last-move mark. No pump.
void drawDisc(std::int32_t row, std::int32_t column, bool filled, bool marked);
// Shows the disc and the empty hole alternately, `times` cycles of 40 ms; ends on the empty
// hole. Stops early when a new game replaces the one the disc belongs to.
void blinkDisc(std::int32_t row, std::int32_t column, std::int32_t times);
// The line through the centre of that cell along the direction, across the whole board.
void drawVictoryLine(std::int32_t row, std::int32_t column, WinDirection direction);

} // namespace Unit1
