/*
 * Renders a button and looks for the glyph's pixels by their colour, red for the half shown while
 * enabled and blue for the half shown while disabled. The number of pixels found tells which half
 * was drawn, and their top left corner tells where.
 */
#include "TestForms.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr int kGlyphSide = 4;
// 4 * 4 = 16 pixels, less the transparent one.
constexpr int kPaintedGlyphPixels = 15;

struct GlyphSeen {
    int count = 0;
    int left = 0;
    int top = 0;
};

// Where the pixels of one colour lie in a rendered button.
GlyphSeen find(const TestSupport::Image& image, std::uint32_t colour) {
    // left and top start at the image's size, so the first match lowers them; without a match they
    // stay there and count is 0.
    GlyphSeen seen{0, image.width, image.height};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixel(x, y) == colour) {
                ++seen.count;
                seen.left = std::min(seen.left, x);
                seen.top = std::min(seen.top, y);
            }
        }
    }
    return seen;
}

} // namespace

TEST_F(WidgetsTest, TheGlyphShowsItsLeftHalfWhileEnabledAndItsRightHalfWhileDisabled) {
    for (const bool enabled : {true, false}) {
        main->BitBtn1->SetEnabled(enabled);
        const TestSupport::Image image = TestSupport::Render(*main->BitBtn1);
        const GlyphSeen shown = find(image, enabled ? kRed : kBlue);
        EXPECT_EQ(shown.count, kPaintedGlyphPixels) << enabled;
        EXPECT_EQ(find(image, enabled ? kBlue : kRed).count, 0) << enabled;
        // The transparent pixel shows the button's face, as the pixel left of the glyph does.
        EXPECT_EQ(image.pixel(shown.left + 1, shown.top + 1),
                  image.pixel(shown.left - 1, shown.top + 1));
    }
}

TEST_F(WidgetsTest, TheGlyphSitsBelowOrRightOfTheCaption) {
    const GlyphSeen below = find(TestSupport::Render(*main->BitBtn1), kRed);
    // Centred across the button, (34 - 4) / 2 = 15, and in its lower half.
    EXPECT_EQ(below.left, (34 - kGlyphSide) / 2);
    EXPECT_GT(below.top, 35 / 2);

    main->BitBtn1->SetWidth(74);
    main->BitBtn1->SetLayout(blGlyphRight);
    EXPECT_EQ(main->BitBtn1->Layout(), blGlyphRight);
    const GlyphSeen right = find(TestSupport::Render(*main->BitBtn1), kRed);
    EXPECT_GT(right.left, 74 / 2);
    // Now centred from top to bottom instead: (35 - 4) / 2 = 15, rounded down.
    EXPECT_EQ(right.top, (35 - kGlyphSide) / 2);
}
