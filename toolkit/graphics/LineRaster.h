#pragma once

#include "toolkit/graphics/DeviceScale.h"
#include "toolkit/graphics/PixelGrid.h"

#include <cstdint>

namespace graphics {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Draws the straight line from `from` to `to` (picture pixels) without its end point, as a
// square pen tip of side penWidth moved along the line's pixels. The tip covers the pixels from
// penWidth / 2 before the line's pixel to the rest of the width after it, so a width of 2 is
// centred on the edge between two pixels: a line at y = 440 covers rows 439 and 440.
//
// The line is traced at the device resolution of `scale`, in steps of one device pixel, with a
// tip of the pen's device width. A line along a row or a column so covers the device pixels of
// the very picture pixels it covers at a ratio of 1.
void drawLine(PixelGrid& grid, const DeviceScale& scale, Point from, Point to, int penWidth,
              std::uint32_t pixel);

} // namespace graphics
