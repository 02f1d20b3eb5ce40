#include "BoardPicture.h"
#include "PixelText.h"
#include "toolkit/graphics/DeviceScale.h"
#include "toolkit/graphics/Rgb32.h"
#include "toolkit/graphics/TBitmap.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Fills from (x, y) with border clBlack and checks that exactly the device pixels of colour
// `from` in the device box left..right-1, top..bottom-1 took the brush colour `to`, and nothing
// else changed. At a pixel ratio of 1 device pixels are the picture's pixels.
void expectFillOf(BoardPicture& board, int x, int y, TColor from, TColor to,
                  std::array<int, 4> box) {
    const TBitmap& bitmap = board.bitmap;
    const std::vector<std::uint32_t> before(
        bitmap.Bits(), bitmap.Bits() + bitmap.DeviceWidth() * bitmap.DeviceHeight());
    board.bitmap.Canvas()->Brush.Color = to;
    board.bitmap.Canvas()->FloodFill(x, y, clBlack, fsBorder);
    const auto [left, top, right, bottom] = box;
    for (int py = 0; py < bitmap.DeviceHeight(); ++py) {
        for (int px = 0; px < bitmap.DeviceWidth(); ++px) {
            const std::size_t i = static_cast<std::size_t>(py) * bitmap.DeviceWidth() + px;
            const bool inBox = px >= left && px < right && py >= top && py < bottom;
            const std::uint32_t expected =
                inBox && before[i] == graphics::toRgb32(from) ? graphics::toRgb32(to) : before[i];
            ASSERT_EQ(bitmap.Bits()[i], expected) << "at " << px << ',' << py;
        }
    }
}

TEST(FloodFill, FillsExactlyTheInsideOfAHole) {
    BoardPicture normal(280, 240);
    expectFillOf(normal, 140, 100, clWhite, clRed, {125, 85, 155, 115});
    BoardPicture big(560, 480);
    expectFillOf(big, 280, 200, clWhite, clYellow, {250, 170, 310, 230});
}

TEST(FloodFill, FillsTheWholeBigBoardInsideItsBorderAroundTheHoles) {
    BoardPicture big(560, 480);
    expectFillOf(big, 1, 1, clBlue, clYellow, {1, 1, 559, 479});
}

// The outlines are drawn afresh at the device resolution, and the fill runs on device pixels:
// each hole and the board around them must still be closed regions there.
TEST(FloodFill, FindsTheClosedOutlinesAtEveryPixelRatio) {
    for (const double ratio : {1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const graphics::DeviceScale scale(ratio);
        const auto deviceBox = [&scale](int left, int top, int right, int bottom) {
            return std::array{scale.edge(left), scale.edge(top), scale.edge(right),
                              scale.edge(bottom)};
        };
        BoardPicture board(280, 240, ratio);
        expectFillOf(board, 140, 100, clWhite, clRed, deviceBox(125, 85, 155, 115));
        expectFillOf(board, 1, 1, clBlue, clYellow, deviceBox(1, 1, 279, 239));
    }
}

TEST(FloodFill, FillsAWholeBorderlessPicture) {
    TBitmap bitmap(560, 480);
    bitmap.Canvas()->Brush.Color = clRed;
    bitmap.Canvas()->FloodFill(280, 200, clBlack, fsBorder);
    for (const auto& [x, y] : {std::pair{0, 0}, {559, 0}, {0, 479}, {559, 479}, {280, 200}}) {
        EXPECT_EQ(bitmap.Pixel(x, y), clRed) << x << ',' << y;
    }
}

// A border of diagonal steps closes a region only for a fill that moves in four directions.
TEST(FloodFill, DoesNotSlipThroughTheStepsOfADiagonalBorder) {
    TBitmap bitmap(10, 10);
    for (int i = 0; i < 10; ++i) {
        bitmap.SetPixel(i, 9 - i, clBlack);
    }
    bitmap.Canvas()->Brush.Color = clRed;
    bitmap.Canvas()->FloodFill(0, 0, clBlack, fsBorder);
    EXPECT_EQ(bitmap.Pixel(8, 0), clRed) << regionText(bitmap, 0, 0, 10, 10);
    EXPECT_EQ(bitmap.Pixel(9, 1), clWhite) << regionText(bitmap, 0, 0, 10, 10);
    EXPECT_EQ(bitmap.Pixel(9, 9), clWhite) << regionText(bitmap, 0, 0, 10, 10);
}

TEST(FloodFill, GoesOnThroughPixelsThatAlreadyHaveTheBrushColour) {
    TBitmap bitmap(12, 5);
    for (int y = 0; y < 5; ++y) {
        bitmap.SetPixel(6, y, clRed);
    }
    bitmap.Canvas()->Brush.Color = clRed;
    bitmap.Canvas()->FloodFill(1, 2, clBlack, fsBorder);
    EXPECT_EQ(bitmap.Pixel(11, 4), clRed) << regionText(bitmap, 0, 0, 12, 5);
}

TEST(FloodFill, PaintsNothingFromOutsideTheBitmapOrFromABorderPixel) {
    BoardPicture board(280, 240);
    const std::vector<TColor> before = board.pixels();
    board.bitmap.Canvas()->Brush.Color = clRed;
    for (const auto& [x, y] :
         {std::pair{-1, 100}, {280, 100}, {140, -1}, {140, 240}, {0, 0}, {125, 100}}) {
        board.bitmap.Canvas()->FloodFill(x, y, clBlack, fsBorder);
        EXPECT_EQ(board.pixels(), before) << x << ',' << y;
    }
}

} // namespace
