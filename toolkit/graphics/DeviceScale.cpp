#include "toolkit/graphics/DeviceScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace graphics {
namespace {

constexpr double kMinRatio = 1.0;
// A product such as 10 x 1.1 comes out a hair above 11; it must not round up to 12.
constexpr double kRoundingSlack = 1e-9;

// Far-off coordinates stay representable; the grid clips them anyway.
int toInt(double value) {
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, low, high));
}

} // namespace

DeviceScale::DeviceScale(double ratio)
    : ratio_(std::isnan(ratio) ? kMinRatio : std::clamp(ratio, kMinRatio, kMaxRatio)) {}

int DeviceScale::edge(int x) const {
    return toInt(std::floor(x * ratio_ + 0.5));
}

Box DeviceScale::box(const Box& picture) const {
    return {edge(picture.left), edge(picture.top), edge(picture.right), edge(picture.bottom)};
}

int DeviceScale::sample(int x) const {
    return toInt(std::floor((x + 0.5) * ratio_));
}

int DeviceScale::penWidth(int width) const {
    return toInt(std::ceil(width * ratio_ - kRoundingSlack));
}

} // namespace graphics
