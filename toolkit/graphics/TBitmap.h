#pragma once

#include "toolkit/graphics/DeviceScale.h"
#include "toolkit/graphics/PixelGrid.h"
#include "toolkit/graphics/TCanvas.h"
#include "toolkit/graphics/TColor.h"

#include <cstdint>
#include <functional>
#include <vector>

// A picture in memory, drawn on through its canvas. Every size and coordinate of its interface
// is in the picture's own pixels, while it keeps its pixels at the resolution of the screen that
// shows it: PixelRatio() device pixels to a picture pixel along each axis, so that a
// high-density screen shows its circles and lines sharp. The device pixels are rows of
// 0xFFRRGGBB words, DeviceWidth() to a row and no padding, so a screen image can wrap them
// without a copy. At a ratio of 1 the two kinds of pixel are one.
class TBitmap {
public:
    // A negative size counts as 0. A new bitmap is white.
    explicit TBitmap(int width = 0, int height = 0);

    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Resizing keeps the pixels the old and the new size share; the new ones are white.
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }
    void SetSize(int width, int height);

    // Outside the bitmap, Pixel gives -1 and SetPixel does nothing. Pixel reads the device
    // pixel in the middle of the picture pixel; SetPixel paints all of its device pixels.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    double PixelRatio() const { return scale_.ratio(); }
    // The picture stays, resampled to the new device pixels (what is drawn afterwards is sharp
    // at the new ratio). Ratios are limited as graphics::DeviceScale says.
    void SetPixelRatio(double ratio);
    int DeviceWidth() const { return deviceWidth_; }
    int DeviceHeight() const { return deviceHeight_; }

    // The same canvas for the bitmap's whole life.
    TCanvas* Canvas() { return &canvas_; }

    // Valid until the next resize or change of ratio.
    const std::uint32_t* Bits() const { return pixels_.data(); }

    // Called after every drawing call and every change of size or ratio, so that whoever shows
    // the bitmap can schedule a repaint (and take Bits() afresh after a resize).
    void SetOnChange(std::function<void()> onChange);

private:
    friend class TCanvas;

    graphics::PixelGrid grid();
    const graphics::DeviceScale& scale() const { return scale_; }
    void resample(graphics::DeviceScale scale, int width, int height);
    void changed() const;

    int width_ = 0;
    int height_ = 0;
    graphics::DeviceScale scale_;
    int deviceWidth_ = 0;
    int deviceHeight_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::function<void()> onChange_;
    TCanvas canvas_{*this};
};
