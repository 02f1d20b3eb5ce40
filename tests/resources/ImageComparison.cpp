/*
 * Fetches embedded images, turns the program's decoded pictures into QImage objects and compares
 * two images for the tests. resourceImage builds on resourceBytes and copies the decoder's pixels
 * unchanged, so a comparison with Qt's result judges the decoder itself. imageDifference reports
 * in text, which lets a test expect "" and print the first mismatch.
 */
#include "ImageComparison.h"

#include "toolkit/embedded/EmbeddedFiles.h"
#include "toolkit/graphics/XpmImage.h"

namespace {

bool samePixel(QRgb expected, QRgb actual) {
    const bool expectedTransparent = qAlpha(expected) == 0;
    const bool actualTransparent = qAlpha(actual) == 0;
    // Two transparent pixels match whatever their colour bits: 0x00FFFFFF equals 0x00000000. Once
    // both are visible, the alpha has to match too.
    if (expectedTransparent || actualTransparent) {
        return expectedTransparent == actualTransparent;
    }
    return expected == actual;
}

std::string describe(QRgb pixel) {
    return qAlpha(pixel) == 0 ? "transparent"
                              : "#" + QString::number(pixel & 0xFFFFFF, 16).toStdString();
}

} // namespace

std::optional<std::string_view> resourceBytes(const QString& file) {
    return embedded::find(("images/" + file).toStdString());
}

QImage resourceImage(const QString& file) {
    const std::optional<std::string_view> bytes = resourceBytes(file);
    if (!bytes) {
        return {};
    }
    const graphics::Picture picture = graphics::decodeXpm(*bytes);
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The decoder's pixels lie row after row: in an image 20 wide, pixel (3, 2) is at
            // index 43.
            image.setPixel(x, y, picture.pixels[static_cast<std::size_t>(y * picture.width + x)]);
        }
    }
    return image;
}

std::string imageDifference(const QImage& expected, const QImage& actual) {
    if (expected.size() != actual.size()) {
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) +
               " instead of " + std::to_string(expected.width()) + "x" +
               std::to_string(expected.height());
    }
    // Two null images have equal sizes and no pixels, so they come out as equal.
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = actual.pixel(x, y);
            if (!samePixel(want, got)) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       describe(got) + " instead of " + describe(want);
            }
        }
    }
    return {};
}
