/*
 * Checks that a bitmap with a pixel ratio keeps its interface in picture pixels while it stores
 * and draws in device pixels. The first test pins the rounding of the scale itself, on which the
 * expected device boxes of the later ones rest. The others compare the stored words with computed
 * colours, with a copy taken before the ratio changed, or with the same shape drawn directly at
 * device size.
 */
#include "BoardPicture.h"
#include "toolkit/graphics/DeviceScale.h"
#include "toolkit/graphics/Rgb32.h"
#include "toolkit/graphics/TBitmap.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using graphics::Box;
using graphics::DeviceScale;

// Copies the words, so that the result can still be compared after the bitmap has changed its
// ratio and its storage.
std::vector<std::uint32_t> devicePixels(const TBitmap& bitmap) {
    return {bitmap.Bits(), bitmap.Bits() + bitmap.DeviceWidth() * bitmap.DeviceHeight()};
}

TEST(DeviceScale, MapsEdgesMiddlesAndPensAndKeepsItsRatioWithinBounds) {
    const struct {
        double given;
        double ratio;
        int edge1, edge3, edge280;
        int middle0, middle1, middle279;
        // At 1.5, edges round to the nearest with halves up: 1 gives 1.5, so 2, and 3 gives 4.5,
        // so 5. A middle is the device pixel that holds the picture pixel's centre: for pixel 1,
        // 1.5 * 1.5 = 2.25, so 2. A pen of 1 becomes 2. Ratios below 1 and NaN count as 1, and 100
        // is held to 8.
        int pen1, pen2;
    } cases[] = {
        {1.0, 1.0, 1, 3, 280, 0, 1, 279, 1, 2},
        {2.0, 2.0, 2, 6, 560, 1, 3, 559, 2, 4},
        {1.5, 1.5, 2, 5, 420, 0, 2, 419, 2, 3},
        {0.5, 1.0, 1, 3, 280, 0, 1, 279, 1, 2},
        {std::nan(""), 1.0, 1, 3, 280, 0, 1, 279, 1, 2},
        {100.0, 8.0, 8, 24, 2240, 4, 12, 2236, 8, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const DeviceScale scale(c.given);
        EXPECT_EQ(scale.ratio(), c.ratio);
        EXPECT_EQ(scale.edge(0), 0);
        EXPECT_EQ((std::vector{scale.edge(1), scale.edge(3), scale.edge(280)}),
                  (std::vector{c.edge1, c.edge3, c.edge280}));
        EXPECT_EQ((std::vector{scale.sample(0), scale.sample(1), scale.sample(279)}),
                  (std::vector{c.middle0, c.middle1, c.middle279}));
        EXPECT_EQ(scale.penWidth(1), c.pen1);
        EXPECT_EQ(scale.penWidth(2), c.pen2);
    }
    // 10 x 1.1 is a hair above 11 in doubles.
    EXPECT_EQ(DeviceScale(1.1).penWidth(10), 11);
}

TEST(PixelRatio, KeepsPicturePixelsInItsInterfaceAndDevicePixelsInItsBits) {
    TBitmap bitmap(4, 3);
    bitmap.SetPixelRatio(2);
    bitmap.SetPixel(1, 2, clRed);
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 3);
    ASSERT_EQ(bitmap.DeviceWidth(), 8);
    ASSERT_EQ(bitmap.DeviceHeight(), 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Picture pixel (1, 2) covers the device pixels 2 and 3 across and 4 and 5 down.
            const bool inPixel = x / 2 == 1 && y / 2 == 2;
            EXPECT_EQ(bitmap.Bits()[y * 8 + x], graphics::toRgb32(inPixel ? clRed : clWhite))
                << x << ',' << y;
        }
    }
    EXPECT_EQ(bitmap.Pixel(1, 2), clRed);
    // Column 4 exists among the 8 device columns but not among the picture's 4, and the picture's
    // width is the bound.
    EXPECT_EQ(bitmap.Pixel(4, 0), -1);
}

// Moving to a screen of another density must not lose what is drawn; back at the first ratio
// every device pixel is as it was.
TEST(PixelRatio, AChangeOfRatioKeepsThePictureAndIsReportedOnce) {
    BoardPicture board(280, 240);
    const std::vector<TColor> picture = board.pixels();
    const std::vector<std::uint32_t> bits = devicePixels(board.bitmap);
    int changes = 0;
    board.bitmap.SetOnChange([&changes] { ++changes; });
    for (const double ratio : {1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        board.bitmap.SetPixelRatio(ratio);
        // The repeated ratio must not be reported again.
        board.bitmap.SetPixelRatio(ratio);
        EXPECT_EQ(board.bitmap.PixelRatio(), ratio);
        EXPECT_EQ(board.pixels(), picture);
        board.bitmap.SetPixelRatio(1);
        EXPECT_EQ(devicePixels(board.bitmap), bits);
    }
    // Three ratios, each with one change to it and one back to 1.
    EXPECT_EQ(changes, 6);
}

// The drawing call is a member pointer, so that ellipses and rectangles go through the same test.
struct DeviceShapeCase {
    const char* name;
    double ratio;
    void (TCanvas::*draw)(int, int, int, int);
    Box box;
    int pen;
    // The same shape as the device should get it, in device pixels.
    Box deviceBox;
    int devicePen;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// bytes.
void PrintTo(const DeviceShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class DeviceShape : public testing::TestWithParam<DeviceShapeCase> {};

// Gives both bitmaps of a comparison the same brush, so that only box, pen and ratio differ. The
// canvas belongs to the bitmap and must not be used after it.
TCanvas& prepared(TBitmap& bitmap, int pen) {
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Brush.Color = clRed;
    canvas.Pen.Width = pen;
    return canvas;
}

// Drawn sharp, not enlarged: the device pixels are those of the shape drawn at a ratio of 1 on a
// bitmap the size of the device, with the scaled box and pen.
TEST_P(DeviceShape, IsRasterisedAtTheDeviceResolution) {
    const DeviceShapeCase& c = GetParam();
    TBitmap scaled(280, 240);
    scaled.SetPixelRatio(c.ratio);
    (prepared(scaled, c.pen).*c.draw)(c.box.left, c.box.top, c.box.right, c.box.bottom);

    // This one stays at a ratio of 1; for 1.5 it is 420 x 360.
    TBitmap device(scaled.DeviceWidth(), scaled.DeviceHeight());
    (prepared(device, c.devicePen).*c.draw)(c.deviceBox.left, c.deviceBox.top, c.deviceBox.right,
                                            c.deviceBox.bottom);
    EXPECT_EQ(devicePixels(scaled), devicePixels(device));
}

// The device boxes are written out by hand, not taken from DeviceScale. At 1.5 the hole's edges
// 125, 85, 155 and 115 give 187.5, 127.5, 232.5 and 172.5, each rounded up, and the pen of 1
// becomes 2.
INSTANTIATE_TEST_SUITE_P(
    HoleAndWideBox, DeviceShape,
    testing::Values(
        DeviceShapeCase{
            "HoleAt2", 2.0, &TCanvas::Ellipse, {125, 85, 155, 115}, 1, {250, 170, 310, 230}, 2},
        DeviceShapeCase{
            "HoleAt1_5", 1.5, &TCanvas::Ellipse, {125, 85, 155, 115}, 1, {188, 128, 233, 173}, 2},
        DeviceShapeCase{
            "HoleAt3", 3.0, &TCanvas::Ellipse, {125, 85, 155, 115}, 1, {375, 255, 465, 345}, 3},
        DeviceShapeCase{
            "WideBoxAt2", 2.0, &TCanvas::Rectangle, {2, 2, 12, 10}, 2, {4, 4, 24, 20}, 4},
        DeviceShapeCase{
            "WideBoxAt1_5", 1.5, &TCanvas::Rectangle, {2, 2, 12, 10}, 2, {3, 3, 18, 15}, 3}),
    [](const testing::TestParamInfo<DeviceShapeCase>& info) { return info.param.name; });

} // namespace
