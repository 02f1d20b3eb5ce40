#include "TestPaths.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

// What the desktop sees of the program: one name for its menu entry, its software-centre entry
// and its icon, and the icon at every size of the theme in the design of the pixel images.
namespace {

QString generated(const QString& file) {
    return QString("%1/%2").arg(TestPaths::generatedResources, file);
}

std::string fileText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

TEST(DesktopFiles, MenuEntrySoftwareCentreEntryAndIconShareOneName) {
    const std::string id = TestPaths::appId;
    const std::string entry = fileText(generated(QString("%1.desktop").arg(TestPaths::appId)));
    EXPECT_NE(entry.find("\nIcon=" + id + "\n"), std::string::npos) << entry;
    const std::string metainfo =
        fileText(generated(QString("%1.metainfo.xml").arg(TestPaths::appId)));
    EXPECT_NE(metainfo.find("<id>" + id + "</id>"), std::string::npos) << metainfo;
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"),
              std::string::npos)
        << metainfo;
}

// The value of an entry's key, up to the end of its line; empty when the key is missing.
std::string keyValue(const std::string& entry, const std::string& key) {
    const std::size_t start = entry.find("\n" + key + "=");
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t value = start + key.size() + 2;
    return entry.substr(value, entry.find('\n', value) - value);
}

// On X11 a dock matches a window to its menu entry by the window's class, which Qt names after
// the program it runs: the entry names that class.
TEST(DesktopFiles, TheMenuEntryNamesTheWindowClassOfItsProgram) {
    const std::string entry = fileText(generated(QString("%1.desktop").arg(TestPaths::appId)));
    const std::string command = keyValue(entry, "Exec");
    ASSERT_FALSE(command.empty()) << entry;
    EXPECT_EQ(keyValue(entry, "StartupWMClass"), command.substr(0, command.find(' ')));
}

class RenderedIcon : public testing::TestWithParam<int> {};

int brightness(QRgb pixel) {
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

// The darkest mostly opaque pixel of the row within one pixel of `point`: a rim thinner than a
// pixel lands on one or two of them, blended with what lies beside it.
int darkestNear(const QImage& image, QPoint point) {
    int darkest = brightness(qRgb(255, 255, 255));
    for (int x = std::max(point.x() - 1, 0); x <= std::min(point.x() + 1, image.width() - 1); ++x) {
        const QRgb pixel = image.pixel(x, point.y());
        if (qAlpha(pixel) >= 128) {
            darkest = std::min(darkest, brightness(pixel));
        }
    }
    return darkest;
}

// The drawing is laid out on the 32-pixel image's grid: discs 15 across with a black rim of
// one, 2 apart.
QPoint onGrid(double x, double y, int side) {
    const double scale = side / 32.0;
    return {static_cast<int>(x * scale), static_cast<int>(y * scale)};
}

TEST_P(RenderedIcon, FourBlackRimmedDiscsRedAndYellowCrosswise) {
    const int side = GetParam();
    const QImage icon =
        QImage(generated(QString("icons/%1x%1/%2.png").arg(side).arg(TestPaths::appId)))
            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(side, side));

    struct Disc {
        double centreX, centreY;
        QRgb colour;
    };
    const Disc discs[] = {{7.5, 7.5, qRgb(255, 0, 0)},
                          {24.5, 7.5, qRgb(255, 255, 0)},
                          {7.5, 24.5, qRgb(255, 255, 0)},
                          {24.5, 24.5, qRgb(255, 0, 0)}};
    for (const Disc& disc : discs) {
        SCOPED_TRACE("disc at (" + std::to_string(disc.centreX) + ", " +
                     std::to_string(disc.centreY) + ")");
        EXPECT_EQ(icon.pixel(onGrid(disc.centreX, disc.centreY, side)), disc.colour);
        for (const double rimX : {disc.centreX - 7, disc.centreX + 7}) {
            const int darkest = darkestNear(icon, onGrid(rimX, disc.centreY, side));
            EXPECT_LT(darkest * 3, brightness(disc.colour) * 2) << "rim at " << rimX;
        }
    }
    // Between the four discs and in the corners; the gaps between two discs are narrower than
    // a pixel at the small sizes.
    for (const QPoint& gap : {onGrid(16, 16, side), QPoint(0, 0), QPoint(side - 1, side - 1)}) {
        EXPECT_EQ(qAlpha(icon.pixel(gap)), 0) << gap.x() << ", " << gap.y();
    }
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, RenderedIcon, testing::ValuesIn(TestPaths::renderedIconSizes),
                         [](const auto& info) { return "Side" + std::to_string(info.param); });

} // namespace
