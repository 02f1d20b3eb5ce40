#pragma once

#include "toolkit/graphics/Span.h"

#include <cstddef>
#include <cstdint>

namespace graphics {

// A view of a bitmap's pixel rows that the rasterisers draw into; every write is clipped to it.
class PixelGrid {
public:
    PixelGrid(std::uint32_t* pixels, int width, int height)
        : pixels_(pixels), width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    // Only for a pixel the grid contains.
    std::uint32_t at(int x, int y) const { return pixels_[index(x, y)]; }

    void fillRow(int y, Span span, std::uint32_t pixel);

private:
    std::ptrdiff_t index(int x, int y) const { return static_cast<std::ptrdiff_t>(y) * width_ + x; }

    std::uint32_t* pixels_;
    int width_;
    int height_;
};

} // namespace graphics
