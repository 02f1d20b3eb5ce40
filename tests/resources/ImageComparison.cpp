#include "ImageComparison.h"

#include <QFile>

namespace {

bool samePixel(QRgb expected, QRgb actual) {
    const bool expectedTransparent = qAlpha(expected) == 0;
    const bool actualTransparent = qAlpha(actual) == 0;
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

QImage resourceImage(const QString& file) {
    QFile resource(":/images/" + file);
    if (!resource.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QImage::fromData(resource.readAll(), "XPM");
}

std::string imageDifference(const QImage& expected, const QImage& actual) {
    if (expected.size() != actual.size()) {
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) +
               " instead of " + std::to_string(expected.width()) + "x" +
               std::to_string(expected.height());
    }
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
