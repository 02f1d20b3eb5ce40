#include "toolkit/qt/StatusBarPeer.h"

#include "toolkit/qt/QtText.h"

#include <QLabel>
#include <QStatusBar>

namespace toolkit::qt {

StatusBarPeer::StatusBarPeer(const layout::ControlSpec& control, QWidget& parent,
                             const layout::StatusBarSpec& design)
    : WidgetPeer(control.name, std::make_unique<QStatusBar>(&parent), control.font),
      text_(new QLabel) {
    auto& bar = static_cast<QStatusBar&>(widget());
    // A control that reaches under the bar must not show through it.
    bar.setAutoFillBackground(true);
    bar.setSizeGripEnabled(design.sizeGrip);
    text_->setTextFormat(Qt::PlainText);
    // The one text area of a simple status bar sits in a sunken panel.
    text_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text_->setText(toQString(design.simpleText));
    bar.addPermanentWidget(text_, 1);
}

std::string StatusBarPeer::simpleText() const {
    return toStdString(text_->text());
}

void StatusBarPeer::setSimpleText(const std::string& text) {
    text_->setText(toQString(text));
}

void StatusBarPeer::setGeometry(const Rect& geometry) {
    widget().resize(widget().width(), geometry.height);
    dock(widget().parentWidget()->size());
}

void StatusBarPeer::dock(const QSize& clientSize) {
    const int height = widget().height();
    widget().setGeometry(0, clientSize.height() - height, clientSize.width(), height);
}

} // namespace toolkit::qt
