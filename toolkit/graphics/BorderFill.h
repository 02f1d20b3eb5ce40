#pragma once

#include "toolkit/graphics/PixelGrid.h"

#include <cstdint>

namespace graphics {

// Paints with `fill` every pixel 4-connected to (x, y) through pixels that are not `border`.
// A start outside the grid or on a border pixel paints nothing. Scanline fill: no recursion,
// and besides the grid its memory is a visited mark per pixel and at most two seeds per
// pixel.
void borderFill(PixelGrid& grid, int x, int y, std::uint32_t border, std::uint32_t fill);

} // namespace graphics
