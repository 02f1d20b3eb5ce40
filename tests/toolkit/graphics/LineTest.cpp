#include "PixelText.h"
#include "toolkit/graphics/Rgb32.h"
#include "toolkit/graphics/TBitmap.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

using PixelSet = std::set<std::pair<int, int>>;

struct LineCase {
    int width, height;
    int fromX, fromY, toX, toY;
    int penWidth;
    // The line's own pixels: `count` steps of (stepX, stepY) from the start. A pen of width w
    // adds the w x w square reaching w / 2 pixels before each of them and the rest after,
    // clipped to the bitmap.
    int stepX, stepY, count;
};

PixelSet expectedPixels(const LineCase& c) {
    PixelSet pixels;
    const int first = -(c.penWidth / 2);
    for (int k = 0; k < c.count; ++k) {
        for (int dy = first; dy < first + c.penWidth; ++dy) {
            for (int dx = first; dx < first + c.penWidth; ++dx) {
                const int x = c.fromX + k * c.stepX + dx;
                const int y = c.fromY + k * c.stepY + dy;
                if (x >= 0 && x < c.width && y >= 0 && y < c.height) {
                    pixels.insert({x, y});
                }
            }
        }
    }
    return pixels;
}

PixelSet blackPixels(const TBitmap& bitmap) {
    PixelSet pixels;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.Pixel(x, y) == clBlack) {
                pixels.insert({x, y});
            }
        }
    }
    return pixels;
}

class Line : public ::testing::TestWithParam<LineCase> {};

TEST_P(Line, CoversItsPixelsUpToButNotIncludingTheEndPoint) {
    const LineCase& c = GetParam();
    TBitmap bitmap(c.width, c.height);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Pen.Width = c.penWidth;
    canvas.MoveTo(c.fromX, c.fromY);
    canvas.LineTo(c.toX, c.toY);
    EXPECT_EQ(blackPixels(bitmap), expectedPixels(c));
    EXPECT_EQ(canvas.PenPos().x, c.toX);
    EXPECT_EQ(canvas.PenPos().y, c.toY);
}

// Traced at the device resolution, a line along a row or a column covers the very pixels it
// covers at a ratio of 1, as reading them back shows. A diagonal at a whole ratio covers at
// least those: between two of its pixels the tip's corners reach the middles of neighbours.
TEST_P(Line, ReadsBackItsPixelsAtOtherPixelRatios) {
    const LineCase& c = GetParam();
    const bool straight = c.stepX == 0 || c.stepY == 0;
    const std::vector<double> ratios =
        straight ? std::vector{1.5, 2.0, 3.0} : std::vector{2.0, 3.0};
    for (const double ratio : ratios) {
        SCOPED_TRACE(ratio);
        TBitmap bitmap(c.width, c.height);
        bitmap.SetPixelRatio(ratio);
        TCanvas& canvas = *bitmap.Canvas();
        canvas.Pen.Width = c.penWidth;
        canvas.MoveTo(c.fromX, c.fromY);
        canvas.LineTo(c.toX, c.toY);
        const PixelSet black = blackPixels(bitmap);
        const PixelSet expected = expectedPixels(c);
        if (straight) {
            EXPECT_EQ(black, expected);
        } else {
            EXPECT_TRUE(
                std::includes(black.begin(), black.end(), expected.begin(), expected.end()));
        }
    }
}

// The victory lines of both board sizes: horizontal, vertical and the two diagonals.
INSTANTIATE_TEST_SUITE_P(VictoryLines, Line,
                         ::testing::Values(LineCase{280, 240, 20, 220, 260, 220, 1, 1, 0, 240},
                                           LineCase{280, 240, 140, 20, 140, 220, 1, 0, 1, 200},
                                           LineCase{280, 240, 140, 20, 260, 140, 1, 1, 1, 120},
                                           LineCase{280, 240, 220, 20, 20, 220, 1, -1, 1, 200},
                                           LineCase{560, 480, 40, 440, 520, 440, 2, 1, 0, 480},
                                           LineCase{560, 480, 280, 40, 280, 440, 2, 0, 1, 400},
                                           LineCase{560, 480, 280, 40, 520, 280, 2, 1, 1, 240},
                                           LineCase{560, 480, 440, 40, 40, 440, 2, -1, 1, 400},
                                           LineCase{20, 20, 5, 5, 5, 5, 1, 0, 0, 0},
                                           LineCase{20, 20, -5, 3, 25, 3, 3, 1, 0, 30}));

TEST(LineTo, GoesOnFromWhereTheLastLineEnded) {
    TBitmap bitmap(8, 8);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.MoveTo(1, 1);
    canvas.LineTo(6, 1);
    canvas.LineTo(6, 6);
    canvas.LineTo(1, 1);
    const PixelSet expected = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 2}, {6, 3},
                               {6, 4}, {6, 5}, {6, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}};
    EXPECT_EQ(blackPixels(bitmap), expected) << regionText(bitmap, 0, 0, 8, 8);
}

TEST(LineTo, StepsOncePerColumnAlongAShallowSlope) {
    TBitmap bitmap(12, 5);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 3);
    const PixelSet black = blackPixels(bitmap);
    ASSERT_EQ(black.size(), 10u) << regionText(bitmap, 0, 0, 12, 5);
    int previousY = 0;
    int x = 0;
    for (const auto& [px, py] : black) {
        EXPECT_EQ(px, x++);
        EXPECT_TRUE(py == previousY || py == previousY + 1) << regionText(bitmap, 0, 0, 12, 5);
        previousY = py;
    }
    EXPECT_EQ(previousY, 3);
}

// A line doubled pixel by pixel would step two device pixels at a time.
TEST(LineTo, StepsByDevicePixelsOnAHighDensityBitmap) {
    TBitmap bitmap(12, 5);
    bitmap.SetPixelRatio(2);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 3);
    std::vector<int> tops;
    for (int x = 0; x < bitmap.DeviceWidth(); ++x) {
        for (int y = 0; y < bitmap.DeviceHeight(); ++y) {
            if (bitmap.Bits()[y * bitmap.DeviceWidth() + x] == graphics::toRgb32(clBlack)) {
                tops.push_back(y);
                break;
            }
        }
    }
    ASSERT_EQ(tops.size(), 20u) << regionText(bitmap, 0, 0, 12, 5);
    for (std::size_t k = 1; k < tops.size(); ++k) {
        EXPECT_GE(tops[k] - tops[k - 1], 0) << "column " << k;
        EXPECT_LE(tops[k] - tops[k - 1], 1) << "column " << k;
    }
    EXPECT_GE(tops.back(), 5);
}

} // namespace
