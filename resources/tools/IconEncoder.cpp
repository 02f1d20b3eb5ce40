/*
 * Packs a list of images into the bytes of one icon file, each stored as an uncompressed 16-colour
 * bitmap with a one-bit transparency mask. encodeIcon goes over the list twice: first to check
 * each image and write its directory entry, then to write headers, palettes and pixels in the same
 * order. The entries hold offsets to data not yet written, so the sizes computed up front must
 * match what the bitmap writers emit. An unsuitable image or colour throws, and the caller gets no
 * partial file.
 */
#include "IconEncoder.h"

#include "StandardPalette.h"

#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <stdexcept>
#include <string>

namespace {

constexpr int iconDirectorySize = 6;
constexpr int iconEntrySize = 16;
constexpr int bitmapHeaderSize = 40;
constexpr int bitsPerPixel = 4;
constexpr int paletteSize = 16;
constexpr int largestSide = 256;
constexpr quint16 iconResourceType = 1;

// Rows of a bitmap are padded to whole 32-bit words.
int rowBytes(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

// Must equal the bytes written by the header, colour and mask writers together, or later offsets
// point astray. A 32 x 32 image takes 40 + 64 + 512 + 128 = 744.
int imageBytes(const QImage& image) {
    const int height = image.height();
    return bitmapHeaderSize + paletteSize * 4 + rowBytes(image.width(), bitsPerPixel) * height +
           rowBytes(image.width(), 1) * height;
}

bool transparent(QRgb pixel) {
    return qAlpha(pixel) == 0;
}

int colourIndex(QRgb pixel) {
    // Partly transparent pixels, alpha 1 to 254, are refused even if their colour is in the
    // palette: the mask has just one bit per pixel.
    const auto index = qAlpha(pixel) == 255 ? standardPaletteIndex(pixel) : std::nullopt;
    if (!index) {
        throw std::invalid_argument("colour #" + QString::number(pixel, 16).toStdString() +
                                    " is not one of the 16 standard colours");
    }
    return *index;
}

void checkStorable(const QImage& image) {
    if (image.isNull() || image.width() > largestSide || image.height() > largestSide) {
        throw std::invalid_argument("an icon image is empty or larger than 256 x 256");
    }
}

void writeEntry(QDataStream& out, const QImage& image, quint32 offset) {
    const auto side = [](int length) {
        // A side of 256 does not fit in a byte and is written as 0.
        return static_cast<quint8>(length == largestSide ? 0 : length);
    };
    out << side(image.width()) << side(image.height()) << quint8(paletteSize) << quint8(0);
    out << quint16(1) << quint16(bitsPerPixel) << quint32(imageBytes(image)) << offset;
}

void writeBitmapHeader(QDataStream& out, const QImage& image) {
    const int pixelBytes = imageBytes(image) - bitmapHeaderSize - paletteSize * 4;
    // The height counts the colour bitmap and the mask stacked on each other.
    out << quint32(bitmapHeaderSize) << qint32(image.width()) << qint32(2 * image.height());
    out << quint16(1) << quint16(bitsPerPixel) << quint32(0) << quint32(pixelBytes);
    out << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (const QRgb colour : standardPalette) {
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
}

// Both bitmaps run from the bottom row up; the leftmost pixel takes the highest bits.
void writeColourBits(QDataStream& out, const QImage& image) {
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes(image.width(), bitsPerPixel), '\0');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Transparent pixels skip the palette look-up, so their hidden colour may be anything.
            const int index = transparent(pixel) ? 0 : colourIndex(pixel);
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.writeRawData(row.constData(), static_cast<int>(row.size()));
    }
}

void writeMaskBits(QDataStream& out, const QImage& image) {
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes(image.width(), 1), '\0');
        for (int x = 0; x < image.width(); ++x) {
            if (transparent(image.pixel(x, y))) {
                // Pixel 10 sets 0x20 in byte 1.
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.writeRawData(row.constData(), static_cast<int>(row.size()));
    }
}

} // namespace

QByteArray encodeIcon(const QList<QImage>& images) {
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    // QDataStream defaults to big-endian, so this must precede the first number written.
    out.setByteOrder(QDataStream::LittleEndian);

    out << quint16(0) << iconResourceType << quint16(images.size());
    // The first bitmap follows all the entries: with two images it starts at 6 + 2 * 16 = 38.
    quint32 offset = iconDirectorySize + iconEntrySize * images.size();
    for (const QImage& image : images) {
        checkStorable(image);
        writeEntry(out, image, offset);
        offset += imageBytes(image);
    }
    for (const QImage& image : images) {
        // The conversion keeps width and height, so the sizes already written still hold.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        writeBitmapHeader(out, argb);
        writeColourBits(out, argb);
        writeMaskBits(out, argb);
    }
    return file;
}
