/*
 * Clips a row's span to the grid, then fills it; the + 1 is there because spans include their
 * right pixel.
 */
#include "toolkit/graphics/PixelGrid.h"

#include <algorithm>

namespace graphics {

void PixelGrid::fillRow(int y, Span span, std::uint32_t pixel) {
    const Span visible = span.intersected({0, width_ - 1});
    if (y < 0 || y >= height_ || visible.empty()) {
        return;
    }
    std::fill(pixels_ + index(visible.left, y), pixels_ + index(visible.right, y) + 1, pixel);
}

} // namespace graphics
