/*
 * Paints a panel as two nested one-pixel frames with a caption on top, using the widget's current
 * palette at each paint.
 */
#include "toolkit/qt/BevelPanel.h"

#include <QPainter>

namespace toolkit::qt {
namespace {

// A raised bevel is light at the top and left, dark at the bottom and right; lowered is the
// reverse.
void drawBevel(QPainter& painter, const QRect& box, Bevel bevel, const QPalette& palette) {
    if (bevel == Bevel::none) {
        return;
    }
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor& topLeft = bevel == Bevel::raised ? light : dark;
    const QColor& bottomRight = bevel == Bevel::raised ? dark : light;
    painter.setPen(topLeft);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(bottomRight);
    // These lines come second and so own the shared corners: the bottom-left and top-right pixels
    // take the bottom-right colour.
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
}

} // namespace

BevelPanel::BevelPanel(QWidget* parent, Bevel outer, Bevel inner, QString caption)
    : QWidget(parent), outer_(outer), inner_(inner), caption_(std::move(caption)) {}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect box = rect();
    drawBevel(painter, box, outer_, palette());
    // The inner frame moves in only when an outer one was drawn. On a 100 by 50 panel it then runs
    // from (1, 1) to (98, 48); otherwise it sits on the edge.
    if (outer_ != Bevel::none) {
        box.adjust(1, 1, -1, -1);
    }
    drawBevel(painter, box, inner_, palette());
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        // Centred in the whole widget rather than in the shrunken box, so the bevels do not affect
        // the caption's place.
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

} // namespace toolkit::qt
