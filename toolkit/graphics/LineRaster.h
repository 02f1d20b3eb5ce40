#pragma once

#include "toolkit/graphics/PixelGrid.h"

#include <cstdint>

namespace graphics {

// Draws the straight line from (fromX, fromY) to (toX, toY) without its end point, as a square
// pen tip of side penWidth moved along the line's pixels. The tip covers the pixels from
// penWidth / 2 before the line's pixel to the rest of the width after it, so a width of 2 is
// centred on the edge between two pixels: a line at y = 440 covers rows 439 and 440.
void drawLine(PixelGrid& grid, int fromX, int fromY, int toX, int toY, int penWidth,
              std::uint32_t pixel);

} // namespace graphics
