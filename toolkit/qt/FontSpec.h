#pragma once

#include <QFont>
#include <QJsonObject>
#include <string>

class TFont;

namespace toolkit::qt {

class LayoutObject;

// The font a control inherits or sets in its layout: the family, the size in points and
// whether the form keeps pixel sizes (not scaled) or lets Qt scale point sizes.
struct FontSpec {
    QString family;
    int points = 8;
    bool pixelSized = true;

    // This font with the layout's "Font" object applied; {Name, Height, Charset, Color}.
    FontSpec overriddenBy(LayoutObject& font) const;

    // The font to show at the given size in points.
    QFont qfont(int sizePoints) const;
};

} // namespace toolkit::qt
