#pragma once

#include "toolkit/TCanvas.h"
#include "toolkit/TColor.h"
#include "toolkit/graphics/PixelGrid.h"

#include <cstdint>
#include <functional>
#include <vector>

// A picture in memory, drawn on through its canvas. Its pixels are rows of 0xFFRRGGBB words,
// Width() to a row and no padding, so a screen image can wrap them without a copy.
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

    // Outside the bitmap, Pixel gives -1 and SetPixel does nothing.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // The same canvas for the bitmap's whole life.
    TCanvas* Canvas() { return &canvas_; }

    // Valid until the next resize.
    const std::uint32_t* Bits() const { return pixels_.data(); }

    // Called after every drawing call and every change of size, so that whoever shows the
    // bitmap can schedule a repaint (and take Bits() afresh after a resize).
    void SetOnChange(std::function<void()> onChange);

private:
    friend class TCanvas;

    graphics::PixelGrid grid();
    void changed() const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::function<void()> onChange_;
    TCanvas canvas_{*this};
};
