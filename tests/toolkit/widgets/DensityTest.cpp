#include "TestForms.h"

#include <algorithm>
#include <optional>

namespace {

// Runs on screens of 1, 1.5 and 2 device pixels to the pixel (the suite's test list).
class DensityTest : public WidgetsTest {
protected:
    double ratio() const {
        return static_cast<double>(TestSupport::Render(*main->BitBtn1).width) /
               main->BitBtn1->Width();
    }
};

bool reddish(std::uint32_t pixel) {
    return (pixel >> 16 & 0xFF) >= 0x80 && (pixel >> 8 & 0xFF) < 0x80 && (pixel & 0xFF) < 0x80;
}

struct RedGlyph {
    int width = 0;
    int height = 0;
    int pureRed = 0;
};

RedGlyph redGlyphIn(const TestSupport::Image& image) {
    int left = image.width, top = image.height, right = -1, bottom = -1;
    RedGlyph glyph;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (reddish(image.pixel(x, y))) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
                glyph.pureRed += image.pixel(x, y) == 0xFFFF0000u;
            }
        }
    }
    glyph.width = right - left + 1;
    glyph.height = bottom - top + 1;
    return glyph;
}

// The test glyph has an image drawn for two device pixels to the pixel, with one transparent
// device pixel that the small image, enlarged, could not have. A fractional density gets that
// image scaled down smoothly to its own pixels.
TEST_F(DensityTest, TheGlyphIsShownAsDrawnForTheScreenDensity) {
    const struct {
        double ratio;
        int side;
        std::optional<int> pureRed;
    } cases[] = {{1.0, 4, 15}, {2.0, 8, 63}, {1.5, 6, std::nullopt}};
    const double shownRatio = ratio();
    const auto expected = std::find_if(std::begin(cases), std::end(cases),
                                       [&](const auto& c) { return c.ratio == shownRatio; });
    ASSERT_NE(expected, std::end(cases)) << "a screen of " << shownRatio;
    const RedGlyph glyph = redGlyphIn(TestSupport::Render(*main->BitBtn1));
    EXPECT_EQ(glyph.width, expected->side);
    EXPECT_EQ(glyph.height, expected->side);
    if (expected->pureRed) {
        EXPECT_EQ(glyph.pureRed, *expected->pureRed);
    }
}

// A screen of ordinary density never reads the images for denser ones.
TEST_F(DensityTest, AGlyphDrawnForADenserScreenMustHaveThatScaleTimesTheSize) {
    const bool dense = ratio() > 1;
    AnyForm::layout = "MisSizedDenseGlyph";
    AnyForm* form = nullptr;
    try {
        Application->CreateForm(form);
        EXPECT_FALSE(dense) << "loaded";
    } catch (const Exception& error) {
        EXPECT_TRUE(dense) << error.Message();
        EXPECT_NE(error.Message().find("the glyph ':/images/mis-sized-glyph@2x.xpm' is not 2 "
                                       "times the size of ':/images/mis-sized-glyph.xpm'"),
                  std::string::npos)
            << error.Message();
    }
}

} // namespace
