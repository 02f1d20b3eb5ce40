/*
 * Stores a picture at device resolution and translates picture coordinates into device pixels for
 * reading, writing and resizing. A change of size or of ratio takes the same path through
 * resample(), which builds a new buffer from the old one before it replaces the buffer, the sizes
 * and the scale together.
 */
#include "toolkit/graphics/TBitmap.h"

#include "toolkit/graphics/Rgb32.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

namespace {

// fromRgb32 gives at most 0xFFFFFF, so -1 cannot be mistaken for a colour that was read.
constexpr TColor kNoPixel = -1;
const std::uint32_t kBlankPixel = graphics::toRgb32(clWhite);
constexpr int kNoSource = -1;

std::size_t pixelCount(int width, int height) {
    // Both factors are widened first, so that the product is not computed in int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// For each device pixel along one axis of the new picture, the old device pixel it takes, or
// kNoSource where the old picture did not reach. At the same scale every device pixel stays;
// at another one, each picture pixel takes the colour that reading it gave.
std::vector<int> sourcePixels(const graphics::DeviceScale& scale, int count,
                              const graphics::DeviceScale& oldScale, int oldCount) {
    std::vector<int> sources(static_cast<std::size_t>(scale.edge(count)), kNoSource);
    if (scale == oldScale) {
        const int kept = std::min(scale.edge(count), oldScale.edge(oldCount));
        std::iota(sources.begin(), sources.begin() + kept, 0);
        return sources;
    }
    for (int x = 0; x < std::min(count, oldCount); ++x) {
        // From ratio 1 to 2, picture pixel 3 fills device pixels 6 and 7 from old pixel 3; from 2
        // back to 1, it fills device pixel 3 from old pixel 7.
        std::fill(sources.begin() + scale.edge(x), sources.begin() + scale.edge(x + 1),
                  oldScale.sample(x));
    }
    return sources;
}

} // namespace

// The device size may copy the picture size because scale_ starts at a ratio of 1.
TBitmap::TBitmap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), deviceWidth_(width_),
      deviceHeight_(height_), pixels_(pixelCount(width_, height_), kBlankPixel) {}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) {
        return;
    }
    resample(scale_, width, height);
}

void TBitmap::SetPixelRatio(double ratio) {
    // The ratio is limited before the comparison, so asking for 0.5 at a ratio of 1 neither
    // resamples nor notifies.
    const graphics::DeviceScale scale(ratio);
    if (scale == scale_) {
        return;
    }
    resample(scale, width_, height_);
}

TColor TBitmap::Pixel(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_) {
        return kNoPixel;
    }
    const int deviceX = scale_.sample(x);
    const int deviceY = scale_.sample(y);
    return graphics::fromRgb32(pixels_[static_cast<std::size_t>(deviceY) * deviceWidth_ + deviceX]);
}

void TBitmap::SetPixel(int x, int y, TColor color) {
    if (x >= 0 && x < width_ && y >= 0 && y < height_) {
        graphics::PixelGrid target = grid();
        // Edges are rounded one by one: at a ratio of 1.5, pixel 0 covers device pixels 0 and 1,
        // but pixel 1 covers only 2.
        const graphics::Span row{scale_.edge(x), scale_.edge(x + 1) - 1};
        for (int deviceY = scale_.edge(y); deviceY < scale_.edge(y + 1); ++deviceY) {
            target.fillRow(deviceY, row, graphics::toRgb32(color));
        }
    }
    changed();
}

void TBitmap::SetOnChange(std::function<void()> onChange) {
    onChange_ = std::move(onChange);
}

graphics::PixelGrid TBitmap::grid() {
    // The view points into pixels_, so one taken before resample() must not be used after it.
    return {pixels_.data(), deviceWidth_, deviceHeight_};
}

// Keeps what the old and the new picture share; the rest of the new one is white.
void TBitmap::resample(graphics::DeviceScale scale, int width, int height) {
    const int deviceWidth = scale.edge(width);
    const int deviceHeight = scale.edge(height);
    std::vector<std::uint32_t> resampled(pixelCount(deviceWidth, deviceHeight), kBlankPixel);
    // These tables and the copy below read the old scale, size and buffer, so the members may be
    // replaced only after the loop.
    const std::vector<int> columns = sourcePixels(scale, width, scale_, width_);
    const std::vector<int> rows = sourcePixels(scale, height, scale_, height_);
    for (int y = 0; y < deviceHeight; ++y) {
        const int sourceY = rows[static_cast<std::size_t>(y)];
        if (sourceY == kNoSource) {
            continue;
        }
        const std::uint32_t* source = pixels_.data() + pixelCount(deviceWidth_, sourceY);
        std::uint32_t* target = resampled.data() + pixelCount(deviceWidth, y);
        // Columns without a source lie only at the right end, so the copy can stop at the first
        // one.
        for (int x = 0; x < deviceWidth && columns[static_cast<std::size_t>(x)] != kNoSource; ++x) {
            target[x] = source[columns[static_cast<std::size_t>(x)]];
        }
    }
    pixels_ = std::move(resampled);
    width_ = width;
    height_ = height;
    scale_ = scale;
    deviceWidth_ = deviceWidth;
    deviceHeight_ = deviceHeight;
    // Notifying comes last, so that a handler reading the sizes or Bits() finds the new picture
    // complete.
    changed();
}

void TBitmap::changed() const {
    if (onChange_) {
        onChange_();
    }
}
