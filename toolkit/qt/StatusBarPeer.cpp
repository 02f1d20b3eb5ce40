#include "toolkit/qt/StatusBarPeer.h"

#include "toolkit/qt/LayoutObject.h"
#include "toolkit/qt/QtText.h"

#include <QLabel>
#include <QStatusBar>

namespace toolkit::qt {

StatusBarPeer::StatusBarPeer(const ComponentSpec& component, LayoutObject& layout)
    : WidgetPeer(component.name, std::make_unique<QStatusBar>(&component.parent), component.font),
      text_(new QLabel) {
    enum class Align { bottom };
    layout.choice<Align>("Align", {{"alBottom", Align::bottom}}, Align::bottom);
    if (!layout.boolean("SimplePanel", true)) {
        layout.fail("only 'SimplePanel' true is supported");
    }
    auto& bar = static_cast<QStatusBar&>(widget());
    // A control that reaches under the bar must not show through it.
    bar.setAutoFillBackground(true);
    bar.setSizeGripEnabled(layout.boolean("SizeGrip", true));
    text_->setTextFormat(Qt::PlainText);
    // The one text area of a simple status bar sits in a sunken panel.
    text_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text_->setText(layout.optionalCaption("SimpleText").value_or(QString()));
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
