#include "toolkit/graphics/EllipseRows.h"

#include <algorithm>
#include <cmath>

namespace graphics {

EllipseRows::EllipseRows(int left, int top, int right, int bottom)
    : top_(top), bottom_(bottom), doubleCentreX_(static_cast<std::int64_t>(left) + right),
      doubleCentreY_(static_cast<std::int64_t>(top) + bottom),
      width_(static_cast<double>(static_cast<std::int64_t>(right) - left)),
      height_(static_cast<double>(static_cast<std::int64_t>(bottom) - top)) {}

// With offsets in half pixels the ellipse is (dx / width)^2 + (dy / height)^2 <= 1.
bool EllipseRows::contains(double dx, double dy) const {
    return dx * dx * height_ * height_ + dy * dy * width_ * width_ <=
           width_ * width_ * height_ * height_;
}

// The largest offset of a pixel centre inside the ellipse in the row at offset dy, or a
// negative value when the row has none. Pixel centres lie at odd offsets from the centre when
// the box width is even, at even ones when it is odd.
double EllipseRows::widestOffset(double dy) const {
    const double estimate =
        std::floor(width_ * std::sqrt(std::max(0.0, 1.0 - (dy * dy) / (height_ * height_))));
    const double parity = std::fmod(width_ + 1.0, 2.0);
    double offset = estimate - std::fabs(std::fmod(estimate - parity, 2.0));
    while (offset >= 0 && !contains(offset, dy)) {
        offset -= 2;
    }
    while (contains(offset + 2, dy)) {
        offset += 2;
    }
    return offset;
}

Span EllipseRows::operator()(int y) const {
    if (y < top_ || y >= bottom_ || width_ <= 0) {
        return {};
    }
    const double dy = static_cast<double>(2 * static_cast<std::int64_t>(y) + 1 - doubleCentreY_);
    const double offset = widestOffset(dy);
    if (offset < 0) {
        return {};
    }
    const auto reach = static_cast<std::int64_t>(offset);
    return {static_cast<int>((doubleCentreX_ - 1 - reach) / 2),
            static_cast<int>((doubleCentreX_ - 1 + reach) / 2)};
}

} // namespace graphics
