/*
 * Paints each row twice, first the whole span with the pen, then the inside with the brush, so
 * that the pen remains visible as the outline.
 */
#include "toolkit/graphics/ShapePainter.h"

#include <algorithm>

namespace graphics {
namespace {

Span insideOfRow(const RowSpans& rows, int y, int penWidth) {
    Span inside = rows(y).shrunk(penWidth);
    for (int distance = 1; distance <= penWidth && !inside.empty(); ++distance) {
        // Beyond the shape rows() gives an empty span, which empties the intersection: rows within
        // penWidth of the top or bottom stay all pen.
        inside = inside.intersected(rows(y - distance)).intersected(rows(y + distance));
    }
    return inside;
}

} // namespace

void paintShape(PixelGrid& grid, int top, int bottom, const RowSpans& rows, int penWidth,
                std::uint32_t pen, std::uint32_t brush) {
    const int firstRow = std::max(top, 0);
    const int endRow = std::min(bottom, grid.height());
    for (int y = firstRow; y < endRow; ++y) {
        grid.fillRow(y, rows(y), pen);
        grid.fillRow(y, insideOfRow(rows, y, penWidth), brush);
    }
}

} // namespace graphics
