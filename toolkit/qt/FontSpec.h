#pragma once

#include "toolkit/layout/FormSpecs.h"

#include <QFont>

namespace toolkit::qt {

// The font to show at the given size in points: pixel sized at the design density when the
// form keeps pixel sizes, otherwise in points for Qt to scale.
QFont qfontOf(const layout::FontSpec& font, int sizePoints);

} // namespace toolkit::qt
