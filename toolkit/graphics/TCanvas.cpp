/*
 * Turns drawing calls in picture coordinates into device pixels of one bitmap. A drawing method
 * takes the bitmap's grid, passes it to a raster function with the scaled geometry and converted
 * colours, and then calls changed(), once the pixels are written. Besides Pen and Brush the only
 * state is the pen position, which links one line to the next. The canvas keeps a reference, so
 * the bitmap must outlive it.
 */
#include "toolkit/graphics/TCanvas.h"

#include "toolkit/graphics/BorderFill.h"
#include "toolkit/graphics/EllipseRows.h"
#include "toolkit/graphics/LineRaster.h"
#include "toolkit/graphics/Rgb32.h"
#include "toolkit/graphics/ShapePainter.h"
#include "toolkit/graphics/TBitmap.h"

#include <algorithm>

namespace {

constexpr int kThinnestPen = 1;

} // namespace

TCanvas::TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    const graphics::Box box = bitmap_.scale().box({left, top, right, bottom});
    // Both ends of a span are included, hence right - 1: a box from 0 to 280 gives 0 to 279. Rows
    // outside the box give a default span.
    const auto rows = [box](int y) {
        return y >= box.top && y < box.bottom ? graphics::Span{box.left, box.right - 1}
                                              : graphics::Span{};
    };
    graphics::PixelGrid grid = bitmap_.grid();
    graphics::paintShape(grid, box.top, box.bottom, rows, devicePenWidth(),
                         graphics::toRgb32(Pen.Color), graphics::toRgb32(Brush.Color));
    bitmap_.changed();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    const graphics::Box box = bitmap_.scale().box({left, top, right, bottom});
    graphics::PixelGrid grid = bitmap_.grid();
    graphics::paintShape(
        grid, box.top, box.bottom, graphics::EllipseRows(box.left, box.top, box.right, box.bottom),
        devicePenWidth(), graphics::toRgb32(Pen.Color), graphics::toRgb32(Brush.Color));
    bitmap_.changed();
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle) {
    graphics::PixelGrid grid = bitmap_.grid();
    graphics::borderFill(grid, bitmap_.scale().sample(x), bitmap_.scale().sample(y),
                         graphics::toRgb32(color), graphics::toRgb32(Brush.Color));
    bitmap_.changed();
}

void TCanvas::MoveTo(int x, int y) {
    penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    graphics::PixelGrid grid = bitmap_.grid();
    // The points and the pen width go in unscaled here, with the scale beside them, whereas the
    // shapes are given devicePenWidth().
    graphics::drawLine(grid, bitmap_.scale(), {penPos_.x, penPos_.y}, {x, y}, penWidth(),
                       graphics::toRgb32(Pen.Color));
    penPos_ = {x, y};
    bitmap_.changed();
}

TColor TCanvas::Pixel(int x, int y) const {
    return bitmap_.Pixel(x, y);
}

int TCanvas::penWidth() const {
    return std::max(Pen.Width, kThinnestPen);
}

int TCanvas::devicePenWidth() const {
    return bitmap_.scale().penWidth(penWidth());
}
