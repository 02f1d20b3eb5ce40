#include "toolkit/qt/FontSpec.h"

#include "toolkit/core/TFont.h"
#include "toolkit/qt/LayoutObject.h"

namespace toolkit::qt {
namespace {

constexpr int kDesignPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

// The layout gives a font's height as negative pixels at the design density.
int pointsForHeight(int height) {
    return (-height * kPointsPerInch + kDesignPixelsPerInch / 2) / kDesignPixelsPerInch;
}

} // namespace

FontSpec FontSpec::overriddenBy(LayoutObject& font) const {
    FontSpec result = *this;
    if (const auto name = font.optionalText("Name")) {
        result.family = *name;
    }
    if (const auto height = font.optionalInteger("Height")) {
        if (*height >= 0) {
            font.fail("'Height' must be negative (pixels)");
        }
        result.points = pointsForHeight(*height);
    }
    // Qt picks the script from the text; the window text colour is the palette's own.
    font.choice<int>("Charset", {{"DEFAULT_CHARSET", 0}}, 0);
    font.choice<int>("Color", {{"clWindowText", 0}}, 0);
    font.finish();
    return result;
}

QFont FontSpec::qfont(int sizePoints) const {
    QFont font(family);
    if (pixelSized) {
        font.setPixelSize(TFont::PixelsFor(sizePoints));
    } else {
        font.setPointSize(sizePoints);
    }
    return font;
}

} // namespace toolkit::qt
