/*
 * Pixels live in one vector, row after row, and a change of size or of a pixel ends in changed(),
 * which tells the listener if one is set. Writing goes through grid(), a view made afresh for each
 * call because a resize replaces the storage. Pixel reads the vector directly after its own bounds
 * check.
 */
#include "toolkit/TBitmap.h"

#include "toolkit/graphics/Rgb32.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr TColor kNoPixel = -1;
const std::uint32_t kBlankPixel = graphics::toRgb32(clWhite);

// Widening before the multiplication keeps a large product from overflowing int. A negative side
// would wrap to a huge count, so callers clamp to 0 first.
std::size_t pixelCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

} // namespace

TBitmap::TBitmap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(pixelCount(width_, height_), kBlankPixel) {}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) {
        return;
    }
    // From 4x3 to 6x2, rows 0 and 1 are copied, row 1 from index 4 to index 6, and columns 4 and 5
    // stay white.
    std::vector<std::uint32_t> resized(pixelCount(width, height), kBlankPixel);
    const int keptWidth = std::min(width, width_);
    for (int y = 0; y < std::min(height, height_); ++y) {
        const auto source = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::copy(source, source + keptWidth,
                  resized.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
    changed();
}

TColor TBitmap::Pixel(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_) {
        return kNoPixel;
    }
    return graphics::fromRgb32(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void TBitmap::SetPixel(int x, int y, TColor color) {
    // Span ends are inclusive, so {x, x} is one pixel.
    grid().fillRow(y, {x, x}, graphics::toRgb32(color));
    changed();
}

void TBitmap::SetOnChange(std::function<void()> onChange) {
    onChange_ = std::move(onChange);
}

graphics::PixelGrid TBitmap::grid() {
    return {pixels_.data(), width_, height_};
}

void TBitmap::changed() const {
    if (onChange_) {
        onChange_();
    }
}
