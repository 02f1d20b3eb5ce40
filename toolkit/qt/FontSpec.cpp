/*
 * Builds a QFont from the family name and a point size, converting the size to pixels first for
 * pixel-sized fonts.
 */
#include "toolkit/qt/FontSpec.h"

#include "toolkit/core/TFont.h"
#include "toolkit/qt/QtText.h"

namespace toolkit::qt {

QFont qfontOf(const layout::FontSpec& font, int sizePoints) {
    QFont result(toQString(font.family));
    if (font.pixelSized) {
        result.setPixelSize(TFont::PixelsFor(sizePoints));
    } else {
        result.setPointSize(sizePoints);
    }
    return result;
}

} // namespace toolkit::qt
