/*
 * Turns decoded pictures into Qt images and pixmaps.
 */
#include "toolkit/qt/QtPicture.h"

namespace toolkit::qt {

QImage toQImage(const graphics::Picture& picture) {
    const QImage wrapped(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                         picture.height, QImage::Format_ARGB32);
    // The wrapping image only borrows the picture's pixels; the copy lets the result outlive them.
    return wrapped.copy();
}

QPixmap toQPixmap(const graphics::Picture& picture) {
    return QPixmap::fromImage(toQImage(picture));
}

} // namespace toolkit::qt
