#include "toolkit/graphics/LineRaster.h"

#include <cstdlib>

namespace graphics {
namespace {

// Bresenham's walk from one pixel toward another, with the error term in 64 bits so that no
// pair of int ends overflows it. It is done on reaching `to`, which it does not visit.
class LineWalk {
public:
    LineWalk(Point from, Point to)
        : at_(from), to_(to), spanX_(std::abs(static_cast<std::int64_t>(to.x) - from.x)),
          spanY_(-std::abs(static_cast<std::int64_t>(to.y) - from.y)),
          stepX_(from.x < to.x ? 1 : -1), stepY_(from.y < to.y ? 1 : -1), error_(spanX_ + spanY_) {}

    bool done() const { return at_ == to_; }
    Point at() const { return at_; }

    void step() {
        const std::int64_t doubled = 2 * error_;
        if (doubled >= spanY_) {
            error_ += spanY_;
            at_.x += stepX_;
        }
        if (doubled <= spanX_) {
            error_ += spanX_;
            at_.y += stepY_;
        }
    }

private:
    Point at_;
    Point to_;
    std::int64_t spanX_;
    std::int64_t spanY_;
    int stepX_;
    int stepY_;
    std::int64_t error_;
};

// The last pixel the walk from `from` visits before it reaches `to`.
Point lastPixelBefore(Point from, Point to) {
    Point last = from;
    for (LineWalk walk(from, to); !walk.done(); walk.step()) {
        last = walk.at();
    }
    return last;
}

// The device pixels of the picture pixels that the tip standing on picture pixel `at` covers.
Box tipBox(const DeviceScale& scale, Point at, int penWidth) {
    const int left = at.x - penWidth / 2;
    const int top = at.y - penWidth / 2;
    return scale.box({left, top, left + penWidth, top + penWidth});
}

void fillBox(PixelGrid& grid, const Box& box, std::uint32_t pixel) {
    for (int row = box.top; row < box.bottom; ++row) {
        grid.fillRow(row, {box.left, box.right - 1}, pixel);
    }
}

} // namespace

// The device walk runs from the tip of the start toward the tip of the end point, with a tip of
// the pen's device width, and is clipped to the box of the tips of the first and the last
// picture pixel: the end point's own device pixels stay untouched, and so does everything behind
// the start or beside a line along a row or a column, where the rounded-up tip would reach into
// the neighbouring picture pixels.
void drawLine(PixelGrid& grid, const DeviceScale& scale, Point from, Point to, int penWidth,
              std::uint32_t pixel) {
    if (from == to) {
        return;
    }
    const Box first = tipBox(scale, from, penWidth);
    const Box bounds = first.united(tipBox(scale, lastPixelBefore(from, to), penWidth));
    const Box end = tipBox(scale, to, penWidth);
    const int side = scale.penWidth(penWidth);
    for (LineWalk walk({first.left, first.top}, {end.left, end.top}); !walk.done(); walk.step()) {
        const Point corner = walk.at();
        const Box tip =
            Box{corner.x, corner.y, corner.x + side, corner.y + side}.intersected(bounds);
        if (tip.empty()) {
            return;
        }
        fillBox(grid, tip, pixel);
    }
}

} // namespace graphics
