// Build-time converter of the images into the formats the platforms want:
//   imagetool png <in.xpm> <out.png>
//   imagetool ico <out.ico> <in.xpm>...
//   imagetool svg <in.svg> <side> <out.png>   (the drawing at side x side pixels)
#include "IconEncoder.h"

#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The QImage constructor does not throw; a failed load shows only as a null image.
QImage loadImage(const char* path) {
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull()) {
        throw std::runtime_error(std::string("cannot read the image ") + path);
    }
    return image;
}

void save(const QImage& image, const char* output) {
    // The format is named so that it does not depend on the output's extension.
    if (!image.save(QString::fromLocal8Bit(output), "PNG")) {
        throw std::runtime_error(std::string("cannot write ") + output);
    }
}

void writePng(const char* input, const char* output) {
    save(loadImage(input), output);
}

void writeRendering(const char* input, const char* side, const char* output) {
    QSvgRenderer drawing(QString::fromLocal8Bit(input));
    // Text that does not begin with a number makes stoi throw, which main reports like the other
    // failures.
    const int pixels = std::stoi(side);
    if (!drawing.isValid() || pixels <= 0) {
        throw std::runtime_error(std::string("cannot draw ") + input + " at " + side + " pixels");
    }
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show wherever the drawing leaves the
    // background open.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    // Drawing must be finished before the image is read below.
    painter.end();
    // Painting used premultiplied alpha; the image is saved with straight alpha.
    save(image.convertToFormat(QImage::Format_ARGB32), output);
}

void writeIcon(const char* output, std::span<char* const> inputs) {
    QList<QImage> images;
    for (const char* input : inputs) {
        images.append(loadImage(input));
    }
    QFile file(QString::fromLocal8Bit(output));
    // Encoded before the file is opened for writing, so an image that encodeIcon rejects leaves an
    // existing icon untouched.
    const QByteArray bytes = encodeIcon(images);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error(std::string("cannot write ") + output);
    }
}

void run(std::span<char* const> args) {
    // The first argument is the program's name, so the mode is read only when a second one exists.
    const std::string_view mode = args.size() > 1 ? args[1] : "";
    // The counts include the program's name and the mode: png takes 4 for one input and one
    // output, and ico needs at least 4 so that one image follows the output.
    if (mode == "png" && args.size() == 4) {
        writePng(args[2], args[3]);
    } else if (mode == "ico" && args.size() >= 4) {
        writeIcon(args[2], args.subspan(3));
    } else if (mode == "svg" && args.size() == 5) {
        writeRendering(args[2], args[3], args[4]);
    } else {
        throw std::runtime_error("usage: imagetool png <in.xpm> <out.png> | "
                                 "imagetool ico <out.ico> <in.xpm>... | "
                                 "imagetool svg <in.svg> <side> <out.png>");
    }
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        run(std::span<char* const>(argv, static_cast<std::size_t>(argc)));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "imagetool: %s\n", error.what());
        return 1;
    }
}
