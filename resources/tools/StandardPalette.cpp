/*
 * Looks a colour up by linear search, its alpha first forced to 255 because qRgb gives the entries
 * that.
 */
#include "StandardPalette.h"

#include <algorithm>

std::optional<int> standardPaletteIndex(QRgb colour) {
    const QRgb opaque = colour | 0xFF000000u;
    const auto found = std::find(standardPalette.begin(), standardPalette.end(), opaque);
    if (found == standardPalette.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - standardPalette.begin());
}
