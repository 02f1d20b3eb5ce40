#pragma once

#include "window/MoveHistory.h"

#include <cstdint>
#include <string>

// What a screen reader says of the board: the picture as a table of cells named by their
// discs, the column buttons by their number and room, and the news of each disc.
namespace Unit1 {

// Names the picture, its cells and the column buttons; once, when the window is made.
void describeBoardToScreenReaders();
// Tells on each column button how many discs its column still takes.
void describeColumnButtons();
// "red, column 4, row 1": the cell's disc, with rows counted from the bottom as the discs fill
// them, and "computer's last disc" or "winning four" where that holds.
std::string cellName(std::int32_t row, std::int32_t column);
// Gives the board the focus; coming to it, the focus finds no old news there to repeat.
void focusBoard();
// Tells a screen reader of the disc just put on the board, and of the end it brings when
// `caption` is not empty: "Computer plays column 5. I won !".
void announceDisc(const Move& disc, const std::string& caption);

} // namespace Unit1
