#pragma once

#include <QPixmap>
#include <vector>

namespace toolkit::qt {

// One picture as drawn for several screen densities: the base image, and optionally the same
// picture drawn at 2, 3, ... device pixels to the pixel. Whatever the screen, it covers the base
// image's size in logical pixels.
class ScaledPicture {
public:
    ScaledPicture() = default;
    explicit ScaledPicture(QPixmap base);

    // `picture` is the base picture drawn at `scale` device pixels to the pixel: `scale` times
    // the base image's width and height.
    void addScale(QPixmap picture, int scale);

    // In logical pixels.
    QSize size() const;

    // The picture for a screen of `ratio` device pixels to the pixel: the image drawn at that
    // scale; or the nearest larger one (failing that, the largest) scaled smoothly to the
    // screen's pixels. The base image stays as it is, for the screen to enlarge.
    QPixmap forRatio(double ratio) const;

private:
    struct Drawn {
        int scale;
        QPixmap picture;
    };

    // The base first, then by growing scale.
    std::vector<Drawn> drawn_;
};

} // namespace toolkit::qt
