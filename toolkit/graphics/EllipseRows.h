#pragma once

#include "toolkit/graphics/Span.h"

#include <cstdint>

namespace graphics {

// The rows of the ellipse inscribed in the box of pixels left..right-1 by top..bottom-1: a pixel
// belongs to it when its centre lies inside the ellipse. The shape is symmetric about both axes
// of the box and reaches all four sides of it, except in a box just 2 pixels across, where the
// long ends hold no pixel centre. An empty box gives no pixels.
class EllipseRows {
public:
    EllipseRows(int left, int top, int right, int bottom);

    Span operator()(int y) const;

private:
    bool contains(double dx, double dy) const;
    double widestOffset(double dy) const;

    // Offsets from the centre are counted in half pixels, so that pixel centres sit on whole
    // numbers; the arithmetic is exact in doubles for boxes up to 8192 pixels a side.
    std::int64_t top_;
    std::int64_t bottom_;
    std::int64_t doubleCentreX_;
    std::int64_t doubleCentreY_;
    double width_;
    double height_;
};

} // namespace graphics
