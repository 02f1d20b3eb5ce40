#pragma once

#include "toolkit/graphics/Picture.h"

#include <QImage>
#include <QPixmap>

namespace toolkit::qt {

// A copy of the decoded pixels in Qt's ARGB32 layout, which is theirs.
QImage toQImage(const graphics::Picture& picture);
QPixmap toQPixmap(const graphics::Picture& picture);

} // namespace toolkit::qt
