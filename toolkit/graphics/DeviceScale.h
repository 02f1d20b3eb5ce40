#pragma once

#include "toolkit/graphics/Box.h"

namespace graphics {

// How the pixels of a picture map onto the device pixels of the screen that shows it. The
// picture pixel x covers the device pixels edge(x) to edge(x + 1) - 1: edges are scaled and
// rounded one by one, so boxes that meet in the picture meet on the device. At a ratio of 1
// every coordinate maps to itself.
class DeviceScale {
public:
    // Device pixels of a bitmap grow with the square of the ratio; beyond this one the screen
    // scales the picture up instead.
    static constexpr double kMaxRatio = 8.0;

    // A ratio below 1 (or not a number) counts as 1, one above kMaxRatio as kMaxRatio.
    explicit DeviceScale(double ratio = 1.0);

    double ratio() const { return ratio_; }

    // The device coordinate of the edge before picture pixel x.
    int edge(int x) const;
    // The device pixels of a box of picture pixels, edge by edge.
    Box box(const Box& picture) const;
    // The device pixel in the middle of picture pixel x: what reading that pixel sees.
    int sample(int x) const;
    // The side in device pixels of a pen `width` picture pixels wide: never thinner than the
    // scaled width, so that it covers the middle of every picture pixel it crosses.
    int penWidth(int width) const;

    bool operator==(const DeviceScale&) const = default;

private:
    double ratio_;
};

} // namespace graphics
