#pragma once

#include "toolkit/backend/Geometry.h"

#include <QRect>
#include <QSize>

// The toolkit's places and sizes as Qt's; convert only at this boundary.
namespace toolkit::qt {

inline QRect toQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

inline Rect toRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline Size toSize(const QSize& size) {
    return {size.width(), size.height()};
}

} // namespace toolkit::qt
