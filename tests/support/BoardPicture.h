#pragma once

#include "engine/Gioco.h"

#include <string>
#include <string_view>

// A board drawn as its lowest rows, top to bottom, separated by '/': '.' empty, 'x' the man,
// 'o' the computer. Rows above the drawn ones are empty. "..xx.../..oo..x" is rows 4 and 5.
Board boardFromPicture(std::string_view picture);

// The whole board in the same form, for failure messages.
std::string pictureOf(const Board& board);

// The same discs with the colours exchanged.
Board exchangeColours(const Board& board);
