#include "toolkit/graphics/LineRaster.h"

#include <cstdlib>

namespace graphics {
namespace {

void stampTip(PixelGrid& grid, int x, int y, int penWidth, std::uint32_t pixel) {
    const int first = -(penWidth / 2);
    const Span tipRow{x + first, x + first + penWidth - 1};
    for (int row = y + first; row < y + first + penWidth; ++row) {
        grid.fillRow(row, tipRow, pixel);
    }
}

int stepToward(std::int64_t from, std::int64_t to) {
    return from < to ? 1 : -1;
}

} // namespace

// Bresenham's walk, with the error term in 64 bits so that no pair of int ends overflows it.
void drawLine(PixelGrid& grid, int fromX, int fromY, int toX, int toY, int penWidth,
              std::uint32_t pixel) {
    const std::int64_t spanX = std::abs(static_cast<std::int64_t>(toX) - fromX);
    const std::int64_t spanY = -std::abs(static_cast<std::int64_t>(toY) - fromY);
    const int stepX = stepToward(fromX, toX);
    const int stepY = stepToward(fromY, toY);
    std::int64_t error = spanX + spanY;
    for (int x = fromX, y = fromY; x != toX || y != toY;) {
        stampTip(grid, x, y, penWidth, pixel);
        const std::int64_t doubled = 2 * error;
        if (doubled >= spanY) {
            error += spanY;
            x += stepX;
        }
        if (doubled <= spanX) {
            error += spanX;
            y += stepY;
        }
    }
}

} // namespace graphics
