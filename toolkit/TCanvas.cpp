/*
 * Shapes and lines are drawn into the bitmap's own pixels, with pen and brush colors converted to
 * its word format. Each drawing call takes a fresh grid, draws, and then calls changed() so that
 * the bitmap's listener hears of it. MoveTo draws nothing and only stores where the next LineTo
 * starts.
 */
#include "toolkit/TCanvas.h"

#include "toolkit/TBitmap.h"
#include "toolkit/graphics/BorderFill.h"
#include "toolkit/graphics/EllipseRows.h"
#include "toolkit/graphics/LineRaster.h"
#include "toolkit/graphics/Rgb32.h"
#include "toolkit/graphics/ShapePainter.h"

#include <algorithm>

namespace {

constexpr int kThinnestPen = 1;

} // namespace

TCanvas::TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    // right and bottom are exclusive while a Span includes both ends: Rectangle(2, 1, 5, 4) covers
    // columns 2 to 4 of rows 1 to 3.
    const auto rows = [=](int y) {
        return y >= top && y < bottom ? graphics::Span{left, right - 1} : graphics::Span{};
    };
    graphics::PixelGrid grid = bitmap_.grid();
    graphics::paintShape(grid, top, bottom, rows, penWidth(), graphics::toRgb32(Pen.Color),
                         graphics::toRgb32(Brush.Color));
    bitmap_.changed();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    graphics::PixelGrid grid = bitmap_.grid();
    graphics::paintShape(grid, top, bottom, graphics::EllipseRows(left, top, right, bottom),
                         penWidth(), graphics::toRgb32(Pen.Color), graphics::toRgb32(Brush.Color));
    bitmap_.changed();
}

// The fill style is ignored, so every style fills the same way.
void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle) {
    graphics::PixelGrid grid = bitmap_.grid();
    graphics::borderFill(grid, x, y, graphics::toRgb32(color), graphics::toRgb32(Brush.Color));
    bitmap_.changed();
}

void TCanvas::MoveTo(int x, int y) {
    penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    graphics::PixelGrid grid = bitmap_.grid();
    graphics::drawLine(grid, penPos_.x, penPos_.y, x, y, penWidth(), graphics::toRgb32(Pen.Color));
    // The end becomes the next start, so successive calls draw a connected path.
    penPos_ = {x, y};
    bitmap_.changed();
}

TColor TCanvas::Pixel(int x, int y) const {
    return bitmap_.Pixel(x, y);
}

// A pen width of 0 or less draws as 1.
int TCanvas::penWidth() const {
    return std::max(Pen.Width, kThinnestPen);
}
