#pragma once

#include "toolkit/graphics/DeviceScale.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/layout/FormSpecs.h"
#include "toolkit/win32/WindowsApi.h"

namespace toolkit::win32 {

// The whole number of device pixels that a picture's pixel takes at a density: pictures are
// drawn sharp, each pixel a square of the screen's, never smoothed.
int wholeScale(const graphics::DeviceScale& scale);

// The header of a top-down 32-bit bitmap of 0xAARRGGBB words without padding.
BITMAPINFO topDownInfo(int width, int height);

// Draws the picture's pixels blended with what is there (its transparent ones leave it), each
// pixel `scale` device pixels square.
void drawPicture(HDC context, int left, int top, const graphics::Picture& picture, int scale);

// A picture as it is drawn at one whole scale: the drawing made for that scale when there is
// one, otherwise the base picture with its pixels enlarged.
class ScaledDrawing {
public:
    ScaledDrawing(const graphics::Picture& picture, int enlargement)
        : picture_(&picture), enlargement_(enlargement) {}

    SIZE size() const { return {picture_->width * enlargement_, picture_->height * enlargement_}; }
    void draw(HDC context, int left, int top) const {
        drawPicture(context, left, top, *picture_, enlargement_);
    }

private:
    const graphics::Picture* picture_;
    int enlargement_;
};

ScaledDrawing drawingFor(const layout::ScaledPicture& picture, int scale);

// A window icon of the picture's pixels, its transparent ones clear; the caller destroys it.
HICON iconOf(const graphics::Picture& picture);

} // namespace toolkit::win32
