/*
 * Compares the images and layouts embedded in the program with outside references: designs written
 * as tables and sizes here, the generated desktop icons, the layout sources and Qt's own XPM
 * reader. Pictures come through resourceImage, which yields a null image for a missing file, so
 * the design tests assert the size before they touch a pixel. The layout test works in both
 * directions: it looks up each source file in the embedded store, then compares the two complete
 * sets of names.
 */
#include "ImageComparison.h"
#include "TestPaths.h"
#include "toolkit/embedded/EmbeddedFiles.h"

#include <QDir>
#include <QJsonDocument>
#include <QString>
#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>

namespace {

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb grey = qRgb(128, 128, 128);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb yellow = qRgb(255, 255, 0);

// Only the alpha decides; whatever colour lies under a transparent pixel is ignored.
bool isTransparent(QRgb pixel) {
    return qAlpha(pixel) == 0;
}
QRgb opaque(QRgb pixel) {
    return pixel | 0xFF000000u;
}

// The column glyph as designed, the enabled image left of the disabled one: "." transparent
// (the bitmap's olive), K black, G grey, W white.
constexpr std::array<const char*, 10> columnGlyphRows{
    ".KKKKKKKKKGGGGWGGGG.", ".KKKKKKKKKGWWWWGWWGW", "..KKKKKKK..GGGGGGG.W", "..KKKKKKK..GWGGGGGW.",
    "...KKKKK....GGGGG.W.", "...KKKKK....GWGGGW..", "....KKK......GGG.W..", "....KKK......GWGW...",
    ".....K........G.W...", ".....K........GW....",
};

TEST(ColumnGlyph, EveryPixelIsAsDesignedWithTheBackgroundTransparent) {
    const QImage glyph = resourceImage("column-glyph.xpm");
    // Must stop the test, not just record a failure: the loops below index the design table by the
    // image's own size, and the table has 10 rows of 20 characters.
    ASSERT_EQ(glyph.size(), QSize(20, 10));
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb pixel = glyph.pixel(x, y);
            SCOPED_TRACE("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            // The table is indexed by row first, so x = 10, y = 0 is the first pixel of the
            // disabled image, a G.
            switch (columnGlyphRows[y][x]) {
            case '.':
                EXPECT_TRUE(isTransparent(pixel));
                break;
            case 'K':
                EXPECT_EQ(pixel, opaque(black));
                break;
            case 'G':
                EXPECT_EQ(pixel, opaque(grey));
                break;
            case 'W':
                EXPECT_EQ(pixel, opaque(white));
                break;
            }
        }
    }
}

// Two discs and the gap between them fill a side exactly: 15 + 2 + 15 = 32 and 7 + 2 + 7 = 16. The
// test places the discs by this sum, so a new size has to keep it.
struct IconSize {
    int side;
    int discDiameter;
    int gap;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter; without it a failure would show the raw bytes of the struct.
void PrintTo(const IconSize& size, std::ostream* out) {
    *out << size.side << "x" << size.side;
}

class ProgramIcon : public testing::TestWithParam<IconSize> {};

// The opaque pixels of one quarter, as the rectangle that holds them all.
QRect opaqueBounds(const QImage& image, QRect quarter) {
    // Starts as a null rectangle, which a union ignores, so the first opaque pixel sets the
    // bounds. A quarter without opaque pixels returns it still null.
    QRect bounds;
    for (int y = quarter.top(); y <= quarter.bottom(); ++y) {
        for (int x = quarter.left(); x <= quarter.right(); ++x) {
            if (!isTransparent(image.pixel(x, y))) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Positions outside the image count as transparent, because the discs reach the image's edges and
// their rim there has no transparent pixel beside it. Diagonal neighbours are not looked at.
bool touchesTransparency(const QImage& image, int x, int y) {
    const std::array<QPoint, 4> neighbours{QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1),
                                           QPoint(x, y + 1)};
    for (const QPoint& neighbour : neighbours) {
        if (!image.rect().contains(neighbour) || isTransparent(image.pixel(neighbour))) {
            return true;
        }
    }
    return false;
}

TEST_P(ProgramIcon, FourBlackRimmedDiscsRedAndYellowCrosswise) {
    const auto [side, diameter, gap] = GetParam();
    const QImage icon = resourceImage(QString("mainicon-%1.xpm").arg(side));
    ASSERT_EQ(icon.size(), QSize(side, side));

    const int half = side / 2;
    // The first column and row of the far discs: 17 for the large icon, 9 for the small one.
    const int far = diameter + gap;
    const std::array<std::pair<QPoint, QRgb>, 4> discs{
        {{{0, 0}, red}, {{far, 0}, yellow}, {{0, far}, yellow}, {{far, far}, red}}};
    for (const auto& [corner, colour] : discs) {
        // The halves split the gap evenly. At side 32 the discs cover 0 to 14 and 17 to 31, and
        // the quarters meet between 15 and 16, so each quarter holds one whole disc and one empty
        // column and row.
        const QRect quarter(corner.x() < half ? 0 : half, corner.y() < half ? 0 : half, half, half);
        EXPECT_EQ(opaqueBounds(icon, quarter), QRect(corner, QSize(diameter, diameter)));
        // The diameters are odd, so the integer division hits the middle pixel: 15 / 2 = 7 and 7 /
        // 2 = 3, counted from the disc's corner.
        const QPoint centre = corner + QPoint(diameter / 2, diameter / 2);
        EXPECT_EQ(icon.pixel(centre), opaque(colour));
    }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (isTransparent(pixel)) {
                continue;
            }
            SCOPED_TRACE("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            // This fixes the rim at one pixel: an opaque pixel with a transparent side must be
            // black, and one enclosed on all four sides must already be disc colour, so a thicker
            // rim fails too.
            if (touchesTransparency(icon, x, y)) {
                EXPECT_EQ(pixel, opaque(black));
            } else {
                EXPECT_TRUE(pixel == opaque(red) || pixel == opaque(yellow));
            }
        }
    }
}

TEST_P(ProgramIcon, DesktopIconIsTheSameImage) {
    const int side = GetParam().side;
    const QString sizeFolder = QString("%1x%1").arg(side);
    const QImage png(QString("%1/icons/%2/%3.png")
                         .arg(TestPaths::generatedResources, sizeFolder, TestPaths::appId));
    EXPECT_EQ(imageDifference(resourceImage(QString("mainicon-%1.xpm").arg(side)), png), "");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ProgramIcon,
                         testing::Values(IconSize{32, 15, 2}, IconSize{16, 7, 2}),
                         [](const auto& info) { return "Side" + std::to_string(info.param.side); });

// A layout named <file>.in in the sources is embedded as <file>, its placeholders filled in.
QString embeddedName(const QString& sourceName) {
    // For example "main.json.in" becomes "main.json".
    return sourceName.endsWith(".in") ? sourceName.chopped(3) : sourceName;
}

std::set<QString> embeddedNames(std::string_view folder) {
    std::set<QString> names;
    for (const std::string_view name : embedded::namesIn(folder)) {
        names.insert(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    return names;
}

TEST(Layouts, EverySourceLayoutIsEmbeddedAsValidJson) {
    const QDir sources(TestPaths::layoutSources);
    const QStringList files = sources.entryList({"*.json", "*.json.in"}, QDir::Files);
    // With no source files the loop would check nothing, so a wrong folder is reported here.
    ASSERT_FALSE(files.isEmpty());
    std::set<QString> expected;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString name = embeddedName(file);
        expected.insert(name);
        const auto layout = embedded::find(("layouts/" + name).toStdString());
        ASSERT_TRUE(layout);
        const QByteArray text(layout->data(), static_cast<qsizetype>(layout->size()));
        // A separate check, since a placeholder left inside a JSON string would still parse.
        EXPECT_FALSE(text.contains("@VANTEL_"));
        QJsonParseError error{};
        QJsonDocument::fromJson(text, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    }
    // Catches the opposite case as well: an embedded layout that has no source file.
    EXPECT_EQ(embeddedNames("layouts"), expected);
}

// The program's own decoder shows every image as Qt's reader of the format does.
TEST(Images, EveryImageDecodesToThePixelsOfQtsReader) {
    const std::set<QString> images = embeddedNames("images");
    ASSERT_FALSE(images.empty());
    for (const QString& file : images) {
        SCOPED_TRACE(file.toStdString());
        const std::string_view bytes = *resourceBytes(file);
        const QImage qtImage =
            QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "XPM");
        ASSERT_FALSE(qtImage.isNull());
        EXPECT_EQ(imageDifference(qtImage, resourceImage(file)), "");
    }
}

} // namespace
