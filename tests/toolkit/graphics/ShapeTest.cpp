/*
 * Checks which pixels rectangles and ellipses cover, with outline and fill told apart by colour.
 * Boxes include their left and top edges but not their right and bottom ones, and the outline lies
 * inside the box. Fixed cases name single pixels on the game's two board sizes, while the
 * parameterised ellipse test checks properties that hold for any size: symmetry, an outline
 * without gaps, and contact with all four sides. Failures of the shape loops print the region as
 * text.
 */
#include "BoardPicture.h"
#include "PixelText.h"
#include "toolkit/graphics/TBitmap.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct PixelCase {
    int x;
    int y;
    TColor color;
};

// A wrong pixel does not stop the loop, so one run names all the wrong ones.
void expectPixels(const TBitmap& bitmap, const std::vector<PixelCase>& cases) {
    for (const PixelCase& c : cases) {
        EXPECT_EQ(bitmap.Pixel(c.x, c.y), c.color) << "at " << c.x << ',' << c.y;
    }
}

// The box ends at 280 and 240, which are excluded, so the right and bottom borders lie at 279 and
// 239. The pen is left at its default, black and one pixel wide.
TEST(Rectangle, PaintsTheBoardBlueInsideAOnePixelBlackBorder) {
    TBitmap bitmap(280, 240);
    bitmap.Canvas()->Brush.Color = clBlue;
    bitmap.Canvas()->Rectangle(0, 0, 280, 240);
    expectPixels(bitmap, {{0, 0, clBlack},
                          {279, 0, clBlack},
                          {0, 239, clBlack},
                          {279, 239, clBlack},
                          {140, 0, clBlack},
                          {279, 120, clBlack},
                          {140, 239, clBlack},
                          {0, 120, clBlack},
                          {1, 1, clBlue},
                          {278, 238, clBlue},
                          {278, 1, clBlue},
                          {140, 120, clBlue}});
}

// Both marks sit in the middle of the hole of row 2, column 3. On the small board the cell is 40
// pixels wide, from 120 to 160 across and 80 to 120 down, so its middle is (140, 100); on the big
// one it is (280, 200).
TEST(Rectangle, DrawsTheLastMoveMarkOnBothBoardSizes) {
    const struct {
        int width, height, left, top, right, bottom;
    } marks[] = {{280, 240, 138, 98, 142, 102}, {560, 480, 275, 195, 285, 205}};
    for (const auto& m : marks) {
        BoardPicture board(m.width, m.height);
        TCanvas& canvas = *board.bitmap.Canvas();
        // Brush and outline are both black, so the mark is solid.
        canvas.Brush.Color = clBlack;
        canvas.Rectangle(m.left, m.top, m.right, m.bottom);
        // Looks one pixel beyond the box on each side, where the hole must still be white. The
        // loops include bottom and right because those already lie outside the box.
        for (int y = m.top - 1; y <= m.bottom; ++y) {
            for (int x = m.left - 1; x <= m.right; ++x) {
                const bool inMark = x >= m.left && x < m.right && y >= m.top && y < m.bottom;
                EXPECT_EQ(board.bitmap.Pixel(x, y), inMark ? clBlack : clWhite)
                    << "at " << x << ',' << y
                    << regionText(board.bitmap, m.left - 1, m.top - 1, m.right + 1, m.bottom + 1);
            }
        }
    }
}

TEST(Rectangle, ClipsToTheBitmapAndDrawsNothingForAnEmptyBox) {
    TBitmap bitmap(10, 10);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Brush.Color = clRed;
    // The left and top outlines fall off the bitmap, so (0, 0) shows the fill; the right and
    // bottom ones lie at column 4 and row 4.
    canvas.Rectangle(-10, -10, 5, 5);
    // The first box has no width and the second no height; (7, 5) and (5, 8) below would be
    // painted if either left a line.
    canvas.Rectangle(7, 2, 7, 9);
    canvas.Rectangle(2, 8, 9, 8);
    expectPixels(bitmap, {{0, 0, clRed},
                          {3, 3, clRed},
                          {4, 0, clBlack},
                          {0, 4, clBlack},
                          {4, 4, clBlack},
                          {5, 5, clWhite},
                          {7, 5, clWhite},
                          {5, 8, clWhite}});
}

TEST(Rectangle, DrawsAWidePenInsideTheBox) {
    TBitmap bitmap(14, 12);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Brush.Color = clRed;
    canvas.Pen.Width = 2;
    canvas.Rectangle(2, 2, 12, 10);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 14; ++x) {
            const bool inBox = x >= 2 && x < 12 && y >= 2 && y < 10;
            // The pen takes two pixels inward from each side: of columns 2 to 11 and rows 2 to 9,
            // the fill keeps columns 4 to 9 and rows 4 to 7.
            const bool inside = x >= 4 && x < 10 && y >= 4 && y < 8;
            const TColor expected = inside ? clRed : inBox ? clBlack : clWhite;
            ASSERT_EQ(bitmap.Pixel(x, y), expected)
                << x << ',' << y << regionText(bitmap, 0, 0, 14, 12);
        }
    }
}

// The small board has cells of 40 pixels and an inset of 40 / 8 = 5, so column 3 gives a hole from
// 3 * 40 + 5 = 125 to 4 * 40 - 5 = 155, and row 2 one from 85 to 115. Its outline therefore shows
// at 125 and 154, with blue at 124 and 155. The corners of the box stay blue, as the ellipse
// doesn't reach them. On the big board the inset is 10 and the hole runs from 250 to 310 and from
// 170 to 230.
TEST(Ellipse, DrawsTheHoleOfRowTwoColumnThreeOnBothBoardSizes) {
    const BoardPicture normal(280, 240);
    expectPixels(normal.bitmap, {{140, 100, clWhite},
                                 {126, 100, clWhite},
                                 {125, 100, clBlack},
                                 {124, 100, clBlue},
                                 {154, 100, clBlack},
                                 {155, 100, clBlue},
                                 {140, 85, clBlack},
                                 {140, 84, clBlue},
                                 {140, 114, clBlack},
                                 {140, 115, clBlue},
                                 {125, 85, clBlue},
                                 {154, 114, clBlue}});
    const BoardPicture big(560, 480);
    expectPixels(big.bitmap, {{280, 200, clWhite},
                              {250, 200, clBlack},
                              {249, 200, clBlue},
                              {309, 200, clBlack},
                              {310, 200, clBlue},
                              {280, 170, clBlack},
                              {280, 169, clBlue},
                              {280, 229, clBlack},
                              {280, 230, clBlue},
                              {250, 170, clBlue},
                              {309, 229, clBlue}});
}

// Draws one ellipse in red with a black outline on a white bitmap with a margin around it.
class EllipseOutline : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    // Leaves white around the ellipse, so that paint outside the box or a gap in the outline can
    // be seen.
    static constexpr int kMargin = 2;

    void SetUp() override {
        const auto [width, height] = GetParam();
        bitmap.SetSize(width + 2 * kMargin, height + 2 * kMargin);
        bitmap.Canvas()->Brush.Color = clRed;
        bitmap.Canvas()->Ellipse(kMargin, kMargin, kMargin + width, kMargin + height);
    }

    // False outside the bitmap too, where Pixel gives -1; the search below relies on that.
    bool isOutline(int x, int y) const { return bitmap.Pixel(x, y) == clBlack; }
    std::string picture() const {
        return regionText(bitmap, 0, 0, bitmap.Width(), bitmap.Height());
    }

    int outlineComponentSize() const;

    TBitmap bitmap;
};

// The size of the 8-connected set of outline pixels that holds the first one found.
int EllipseOutline::outlineComponentSize() const {
    std::vector<std::pair<int, int>> open;
    std::vector<bool> seen(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
    // Stops at the first outline pixel in reading order. With none, nothing is open and the size
    // is 0.
    for (int i = 0; i < bitmap.Width() * bitmap.Height() && open.empty(); ++i) {
        if (isOutline(i % bitmap.Width(), i / bitmap.Width())) {
            open.push_back({i % bitmap.Width(), i / bitmap.Width()});
            seen[i] = true;
        }
    }
    int size = 0;
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        ++size;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // For a neighbour off the bitmap this index can be negative or belong to another
                // row, so isOutline must be asked before seen is read.
                const int i = (y + dy) * bitmap.Width() + x + dx;
                if (isOutline(x + dx, y + dy) && !seen[i]) {
                    // Marked when pushed, not when taken out, so that a pixel reached from several
                    // neighbours is counted once.
                    seen[i] = true;
                    open.push_back({x + dx, y + dy});
                }
            }
        }
    }
    return size;
}

TEST_P(EllipseOutline, IsOneClosedRingTouchingEachSideOfItsBox) {
    const auto [width, height] = GetParam();
    int outline = 0;
    bool touches[4] = {};
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // The pixel opposite through the centre. Together with the left-right comparison
            // below, this also proves the top and bottom halves alike.
            const TColor mirror = bitmap.Pixel(bitmap.Width() - 1 - x, bitmap.Height() - 1 - y);
            ASSERT_EQ(bitmap.Pixel(x, y), mirror)
                << "not symmetric at " << x << ',' << y << picture();
            ASSERT_EQ(bitmap.Pixel(x, y), bitmap.Pixel(bitmap.Width() - 1 - x, y)) << picture();
            if (bitmap.Pixel(x, y) == clRed) {
                // Only the four direct neighbours count, as a flood fill moves in those
                // directions: outline pixels that meet at their corners still close the ring.
                for (const auto& [nx, ny] :
                     {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                    ASSERT_NE(bitmap.Pixel(nx, ny), clWhite)
                        << "inside open to the outside at " << x << ',' << y << picture();
                }
            }
            if (isOutline(x, y)) {
                ++outline;
                // Collected over the whole scan; each side needs at least one outline pixel in the
                // box's outermost column or row there.
                touches[0] |= x == kMargin;
                touches[1] |= x == kMargin + width - 1;
                touches[2] |= y == kMargin;
                touches[3] |= y == kMargin + height - 1;
            }
        }
    }
    EXPECT_TRUE(touches[0] && touches[1] && touches[2] && touches[3]) << picture();
    // Equal counts mean that every outline pixel hangs together with the first one, so there are
    // no stray pieces.
    EXPECT_EQ(outlineComponentSize(), outline) << picture();
}

// Odd and even sizes differ in whether the centre falls on a pixel or between two, and 61 x 60
// mixes them. In the 1 x 1 box a single black pixel has to touch all four sides. The long, thin
// boxes have the steepest changes of slope, where an outline breaks most easily.
INSTANTIATE_TEST_SUITE_P(Boxes, EllipseOutline,
                         ::testing::Values(std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3},
                                           std::pair{5, 4}, std::pair{30, 30}, std::pair{60, 60},
                                           std::pair{31, 31}, std::pair{47, 12}, std::pair{9, 40},
                                           std::pair{3, 25}, std::pair{120, 7}, std::pair{61, 60}));

// The ellipse has its centre at (25, 20) and radii of 125 and 120, so the bitmap lies deep inside
// it. No outline is visible, yet the fill must reach all four corners.
TEST(Ellipse, ClipsABoxLargerThanTheBitmap) {
    TBitmap bitmap(50, 40);
    bitmap.Canvas()->Brush.Color = clRed;
    bitmap.Canvas()->Ellipse(-100, -100, 150, 140);
    expectPixels(bitmap, {{0, 0, clRed}, {49, 0, clRed}, {0, 39, clRed}, {49, 39, clRed}});
}

} // namespace
