#pragma once

#include "toolkit/graphics/TBrush.h"
#include "toolkit/graphics/TColor.h"
#include "toolkit/graphics/TPen.h"

class TBitmap;

struct TPoint {
    int x = 0;
    int y = 0;
};

// How FloodFill decides where to stop: at pixels of the given border colour.
enum TFillStyle { fsBorder };

// Draws on its bitmap, without anti-aliasing. Boxes are left, top, right, bottom with right and
// bottom excluded: Rectangle(0, 0, 280, 240) covers the pixels x 0..279 and y 0..239. Shapes
// draw their outline with the pen and their inside with the brush; every pixel of the inside
// has its four neighbours inside the shape, so a border fill from inside stays there. Each
// drawing call tells the bitmap's change handler once.
//
// Coordinates and pen widths are in the picture's pixels. On a bitmap with a pixel ratio
// above 1 every shape is rasterised afresh at the device resolution (boxes scaled edge by edge,
// the pen as wide as its scaled width, rounded up), not drawn small and enlarged: curves step by
// device pixels, and outlines stay closed for the fill, which runs on device pixels too.
class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap);

    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush Brush;
    TPen Pen;

    void Rectangle(int left, int top, int right, int bottom);

    // The ellipse inscribed in the box; with a pen of width 1 its outline is a closed,
    // 8-connected ring.
    void Ellipse(int left, int top, int right, int bottom);

    // Paints with the brush every pixel 4-connected to (x, y) without crossing a pixel of the
    // border colour. A start outside the bitmap or on a border pixel paints nothing.
    void FloodFill(int x, int y, TColor color, TFillStyle style);

    void MoveTo(int x, int y);

    // Draws from the pen position to (x, y), leaving out (x, y) itself, and moves the pen there.
    // The pen tip is a square of side Pen.Width; a width of 2 covers the line's pixel and the
    // one before it across the line (a horizontal line at y = 440 covers rows 439 and 440).
    void LineTo(int x, int y);

    TPoint PenPos() const { return penPos_; }

    TColor Pixel(int x, int y) const;

private:
    int penWidth() const;
    int devicePenWidth() const;

    TBitmap& bitmap_;
    TPoint penPos_;
};
