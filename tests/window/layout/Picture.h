#pragma once

#include "toolkit/graphics/TColor.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

// The pixels of the main window's board picture, copied at one moment, and the board's cell
// geometry, so that a test can state the whole picture it expects and compare it at once.
struct Spot {
    int x = 0;
    int y = 0;
    bool operator==(const Spot&) const = default;
};

// Left, top, right, bottom; right and bottom excluded.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool contains(Spot spot) const {
        return spot.x >= left && spot.x < right && spot.y >= top && spot.y < bottom;
    }
    bool operator==(const Box&) const = default;
};

struct BoardGeometry {
    int cellSize = 0;

    int inset() const { return cellSize / 8; }
    Box hole(int row, int column) const;
    Spot centre(int row, int column) const;
    Box mark(int row, int column) const;
};

class Picture {
public:
    // What Form1's picture holds now.
    static Picture ofBoard();

    int width() const { return width_; }
    int height() const { return height_; }
    TColor at(Spot spot) const { return pixels_[index(spot)]; }
    void set(Spot spot, TColor color) { pixels_[index(spot)] = color; }

    // Calls visit(spot) for every pixel, row by row.
    template <class Visit> void forEach(Visit visit) const {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                visit(Spot{x, y});
            }
        }
    }

    bool operator==(const Picture&) const = default;

private:
    std::size_t index(Spot spot) const {
        return static_cast<std::size_t>(spot.y) * width_ + spot.x;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<TColor> pixels_;
};

// Equal pictures, or the number of differing pixels and the first few of them.
testing::AssertionResult samePicture(const Picture& expected, const Picture& actual);

// The colour the screen shows at that point of the picture: what the last pump painted.
TColor shownOnScreen(Spot spot);
