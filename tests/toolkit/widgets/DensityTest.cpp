#include "TestForms.h"
#include "toolkit/graphics/TBitmap.h"
#include "toolkit/graphics/TCanvas.h"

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

// Runs with two screens side by side, of 1 and of 2 device pixels to the pixel.
class TwoScreensTest : public WidgetsTest {};

// Dragged onto a denser screen, the picture keeps what it shows and takes that screen's
// pixels, so what is drawn from then on is sharp there.
TEST_F(TwoScreensTest, APictureMovedToAScreenOfAnotherDensityKeepsItsPictureAndTakesItsPixels) {
    constexpr int kDenseScreenLeft = 1200;
    TBitmap& bitmap = *main->Image1->Bitmap();
    bitmap.Canvas()->Brush.Color = clRed;
    bitmap.Canvas()->Rectangle(10, 10, 50, 40);
    const struct {
        int left;
        double ratio;
    } moves[] = {{kDenseScreenLeft, 2.0}, {0, 1.0}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.left);
        main->SetLeft(move.left);
        Application->ProcessMessages();
        EXPECT_EQ(bitmap.PixelRatio(), move.ratio);
        EXPECT_EQ(bitmap.DeviceWidth(), static_cast<int>(bitmap.Width() * move.ratio));
        EXPECT_EQ(bitmap.Pixel(30, 25), clRed);
        EXPECT_EQ(bitmap.Pixel(10, 25), clBlack);
        EXPECT_EQ(bitmap.Pixel(9, 25), clWhite);
        EXPECT_EQ(TestSupport::Render(*main->Image1).width, bitmap.DeviceWidth());
    }
}

} // namespace
