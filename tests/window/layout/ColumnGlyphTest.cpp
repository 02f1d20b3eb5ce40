#include "WindowFixture.h"
#include "toolkit/core/TBitBtn.h"
#include "toolkit/testing/TestSupport.h"
#include "window/TForm1.h"

#include <algorithm>
#include <vector>

using Unit1::Form1;

namespace {

struct BlackRun {
    int left;
    int right;
};

// The runs of black in the rows of the button's lowest black block: the glyph's arrow, below the
// caption and apart from it. A row whose black is not one run fails the test.
std::vector<BlackRun> arrowRows(const TestSupport::Image& shown) {
    std::vector<BlackRun> rows;
    for (int y = shown.height - 1; y >= 0; --y) {
        std::vector<int> black;
        for (int x = 0; x < shown.width; ++x) {
            if (shown.pixel(x, y) == 0xFF000000u) {
                black.push_back(x);
            }
        }
        if (black.empty() && !rows.empty()) {
            break;
        }
        if (!black.empty()) {
            EXPECT_EQ(black.back() - black.front() + 1, static_cast<int>(black.size())) << y;
            rows.insert(rows.begin(), {black.front(), black.back()});
        }
    }
    return rows;
}

// The arrow as drawn for each density: on a screen of two device pixels to the pixel it narrows
// by one device pixel a side every two rows, where an enlarged small image would narrow by two
// every four.
TEST_F(StartedWindowTest, TheColumnGlyphIsDrawnForTheScreenDensity) {
    const TestSupport::Image shown = TestSupport::Render(*Form1->BitBtn1);
    const double ratio = static_cast<double>(shown.width) / Form1->BitBtn1->Width();
    const std::vector<int> drawnWidths[] = {
        {9, 9, 7, 7, 5, 5, 3, 3, 1, 1},
        {18, 18, 16, 16, 14, 14, 12, 12, 10, 10, 8, 8, 6, 6, 4, 4, 2, 2, 2, 2},
    };
    if (ratio != 1 && ratio != 2) {
        GTEST_SKIP() << "the glyph is not drawn for " << ratio << " device pixels to the pixel";
    }
    const std::vector<BlackRun> rows = arrowRows(shown);
    std::vector<int> widths;
    for (const BlackRun& row : rows) {
        widths.push_back(row.right - row.left + 1);
        EXPECT_EQ(row.left + row.right, rows.front().left + rows.front().right) << "off centre";
    }
    EXPECT_EQ(widths, drawnWidths[ratio == 1 ? 0 : 1]);
}

} // namespace
