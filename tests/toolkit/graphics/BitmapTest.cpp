/*
 * Checks how a bitmap stores its pixels, from the white start through resizing and bounds to the
 * layout of the words in memory, and when it reports a change. Each test makes its own bitmap, so
 * none depends on another's drawing. Most write through SetPixel and read back through Pixel,
 * which answers -1 outside the picture; the layout test reads the raw words as well.
 */
#include "toolkit/graphics/TBitmap.h"

#include <gtest/gtest.h>

namespace {

TEST(Bitmap, StartsWhiteAndCountsANegativeSizeAsNone) {
    const TBitmap white(3, 2);
    EXPECT_EQ(white.Pixel(2, 1), clWhite);
    const TBitmap none(-4, 5);
    EXPECT_EQ(none.Width(), 0);
    EXPECT_EQ(none.Pixel(0, 0), -1);
}

TEST(Bitmap, KeepsTheSharedPixelsWhenResizedAndWhitensTheNewOnes) {
    TBitmap bitmap(4, 3);
    bitmap.SetPixel(1, 2, clRed);
    bitmap.SetPixel(3, 0, clBlue);
    TCanvas* canvas = bitmap.Canvas();

    // From 4 x 3 to 2 x 5: (1, 2) lies in both sizes, column 3 is cut off and rows 3 and 4 are
    // new.
    bitmap.SetSize(2, 5);
    EXPECT_EQ(bitmap.Pixel(1, 2), clRed);
    EXPECT_EQ(bitmap.Pixel(3, 0), -1);
    EXPECT_EQ(bitmap.Pixel(1, 4), clWhite);

    // Column 3 comes back white: the blue pixel cut off before must not reappear. The canvas
    // pointer taken at the start must still hold after all three resizes.
    bitmap.SetWidth(6);
    bitmap.SetHeight(3);
    EXPECT_EQ(bitmap.Width(), 6);
    EXPECT_EQ(bitmap.Height(), 3);
    EXPECT_EQ(bitmap.Pixel(1, 2), clRed);
    EXPECT_EQ(bitmap.Pixel(3, 0), clWhite);
    EXPECT_EQ(bitmap.Canvas(), canvas);
}

TEST(Bitmap, IgnoresPixelsOutsideItself) {
    TBitmap bitmap(4, 3);
    // One step past each of the four sides.
    for (const auto& [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}}) {
        bitmap.SetPixel(x, y, clBlack);
        EXPECT_EQ(bitmap.Pixel(x, y), -1) << x << ',' << y;
    }
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(bitmap.Pixel(x, y), clWhite) << x << ',' << y;
        }
    }
}

// The screen image reads these words as 0xFFRRGGBB, rows of Width() pixels.
TEST(Bitmap, StoresOpaqueRgbWordsRowByRow) {
    TBitmap bitmap(3, 2);
    // A TColor has red in its lowest byte, so 0x123456 is red 0x56, green 0x34 and blue 0x12,
    // stored as 0xFF563412.
    const struct {
        TColor color;
        std::uint32_t word;
    } cases[] = {{clRed, 0xFFFF0000u}, {clBlue, 0xFF0000FFu}, {0x123456, 0xFF563412u}};
    for (const auto& c : cases) {
        bitmap.SetPixel(2, 1, c.color);
        EXPECT_EQ(bitmap.Bits()[1 * 3 + 2], c.word) << std::hex << c.color;
        EXPECT_EQ(bitmap.Pixel(2, 1), c.color);
    }
    EXPECT_EQ(bitmap.Bits()[0], 0xFFFFFFFFu);
}

TEST(Bitmap, ReportsEveryDrawingCallAndEveryChangeOfSize) {
    TBitmap bitmap(10, 10);
    int changes = 0;
    bitmap.SetOnChange([&changes] { ++changes; });
    TCanvas& canvas = *bitmap.Canvas();

    // Moving the pen paints nothing and so reports nothing; the four drawing calls and SetPixel
    // below report once each, which makes 5.
    canvas.MoveTo(1, 1);
    EXPECT_EQ(changes, 0);
    canvas.LineTo(5, 5);
    canvas.Rectangle(0, 0, 4, 4);
    canvas.Ellipse(0, 0, 8, 8);
    canvas.FloodFill(4, 4, clBlack, fsBorder);
    bitmap.SetPixel(9, 9, clRed);
    EXPECT_EQ(changes, 5);
    // Setting the size it already has is no change.
    bitmap.SetSize(10, 10);
    EXPECT_EQ(changes, 5);
    bitmap.SetSize(12, 10);
    EXPECT_EQ(changes, 6);
}

} // namespace
