#pragma once

#include "toolkit/graphics/PixelGrid.h"
#include "toolkit/graphics/Span.h"

#include <cstdint>
#include <functional>

namespace graphics {

// A shape given row by row: the span it covers in row y, empty outside the shape.
using RowSpans = std::function<Span(int y)>;

// Paints the rows top..bottom-1 of a shape: its outline with `pen`, its inside with `brush`.
// The outline is every pixel of the shape less than penWidth pixels from its edge along the row
// or the column. So every inside pixel has its four neighbours in the shape, and a 4-connected
// fill started inside cannot get out without crossing the outline; for a convex shape and a
// width of 1 the outline is a closed 8-connected ring.
void paintShape(PixelGrid& grid, int top, int bottom, const RowSpans& rows, int penWidth,
                std::uint32_t pen, std::uint32_t brush);

} // namespace graphics
