#pragma once

#include <functional>

// The font of one control. Sizes are points at 96 pixels per inch; the control shows them as
// pixel sizes (8 pt = 11 px, 18 pt = 24 px, 24 pt = 32 px) whatever the screen's density.
class TFont {
public:
    int Size() const { return size_; }
    void SetSize(int points);

    // The owning control applies every change at once.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    // Rounded to the nearest pixel.
    static int PixelsFor(int points) {
        return (points * kPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch;
    }

private:
    static constexpr int kPixelsPerInch = 96;
    static constexpr int kPointsPerInch = 72;

    int size_ = 8;
    std::function<void()> onChange_;
};
