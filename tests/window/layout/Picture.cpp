/*
 * Gives layout tests a copy of the board picture, the pixel boxes of its cells, and two ways to
 * check colours. Picture::ofBoard copies the bitmap held by Form1, and samePicture compares two
 * such pictures pixel by pixel. shownOnScreen reads the window's client area instead of the
 * bitmap, so it sees what was painted.
 */
#include "Picture.h"

#include "toolkit/core/TImage.h"
#include "toolkit/graphics/TBitmap.h"
#include "toolkit/testing/TestSupport.h"
#include "window/TForm1.h"

#include <sstream>

namespace {

constexpr int kReportedDifferences = 8;

} // namespace

// With cellSize 40 the inset is 5, so hole(1, 2) is 85, 45, 115, 75.
Box BoardGeometry::hole(int row, int column) const {
    return {column * cellSize + inset(), row * cellSize + inset(),
            (column + 1) * cellSize - inset(), (row + 1) * cellSize - inset()};
}

Spot BoardGeometry::centre(int row, int column) const {
    return {column * cellSize + cellSize / 2, row * cellSize + cellSize / 2};
}

Box BoardGeometry::mark(int row, int column) const {
    // At cellSize 40 this is 5 / 2 = 2, which makes the mark 4 pixels wide and high.
    const int half = inset() / 2;
    const Spot c = centre(row, column);
    return {c.x - half, c.y - half, c.x + half, c.y + half};
}

Picture Picture::ofBoard() {
    const TBitmap& bitmap = *Unit1::Form1->Image1->Bitmap();
    Picture picture;
    picture.width_ = bitmap.Width();
    picture.height_ = bitmap.Height();
    // set() indexes by width_, so the sizes and the storage must be in place before the copy.
    picture.pixels_.resize(static_cast<std::size_t>(picture.width_) * picture.height_);
    picture.forEach([&](Spot spot) { picture.set(spot, bitmap.Pixel(spot.x, spot.y)); });
    return picture;
}

testing::AssertionResult samePicture(const Picture& expected, const Picture& actual) {
    // Must come first: at() does no bounds check, and the loop below walks the expected size.
    if (expected.width() != actual.width() || expected.height() != actual.height()) {
        return testing::AssertionFailure()
               << "size " << actual.width() << "x" << actual.height() << ", expected "
               << expected.width() << "x" << expected.height();
    }
    int differences = 0;
    std::ostringstream report;
    report << std::hex;
    expected.forEach([&](Spot spot) {
        if (expected.at(spot) == actual.at(spot)) {
            return;
        }
        if (++differences <= kReportedDifferences) {
            report << "\n  (" << std::dec << spot.x << ", " << spot.y << std::hex << ") is 0x"
                   << actual.at(spot) << ", expected 0x" << expected.at(spot);
        }
    });
    if (differences == 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << differences << " pixels differ:" << report.str();
}

TColor shownOnScreen(Spot spot) {
    TImage& image = *Unit1::Form1->Image1;
    const std::uint32_t argb =
        TestSupport::ClientPixel(*Unit1::Form1, image.Left() + spot.x, image.Top() + spot.y);
    // Red and blue trade places and alpha is dropped: 0xFF0000FF becomes 0x00FF0000.
    const std::uint32_t red = (argb >> 16) & 0xFF;
    const std::uint32_t green = (argb >> 8) & 0xFF;
    const std::uint32_t blue = argb & 0xFF;
    return static_cast<TColor>(blue << 16 | green << 8 | red);
}
