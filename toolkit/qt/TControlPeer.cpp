#include "toolkit/qt/TControlPeer.h"

#include "toolkit/qt/QtText.h"

#include <QAccessible>

TControlPeer::TControlPeer(std::string name, std::unique_ptr<QWidget> widget,
                           toolkit::qt::FontSpec font)
    : name_(std::move(name)), widget_(widget.release()), fontSpec_(std::move(font)) {
    widget_->setAttribute(Qt::WA_DeleteOnClose, false);
    font_.SetSize(fontSpec_.points);
    widget_->setFont(fontSpec_.qfont(font_.Size()));
    font_.SetOnChange([this] { fontChanged(); });
}

// Children go before their parents (the form destroys its components in reverse order), so
// the widget is still ours here; the guard covers a parent that Qt already took down.
TControlPeer::~TControlPeer() {
    delete widget_.data();
}

QRect TControlPeer::geometry() const {
    return widget_->geometry();
}

void TControlPeer::setGeometry(const QRect& geometry) {
    widget_->setGeometry(geometry);
}

void TControlPeer::setVisible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
}

void TControlPeer::setEnabled(bool enabled) {
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void TControlPeer::laidOut() {}

void TControlPeer::dock(const QSize&) {}

bool TControlPeer::acceptsInput() const {
    return widget_->isEnabled() && widget_->isVisibleTo(widget_->window());
}

void TControlPeer::setFocus() {
    if (acceptsInput()) {
        widget_->setFocus(Qt::OtherFocusReason);
    }
}

bool TControlPeer::focused() const {
    return widget_->window()->focusWidget() == widget_;
}

void TControlPeer::fontChanged() {
    widget_->setFont(fontSpec_.qfont(font_.Size()));
}

void TControlPeer::setAccessibleName(const std::string& name) {
    const QString text = toolkit::qt::toQString(name);
    if (widget_->accessibleName() != text) {
        widget_->setAccessibleName(text);
    }
}

void TControlPeer::setAccessibleDescription(const std::string& description) {
    const QString text = toolkit::qt::toQString(description);
    if (widget_->accessibleDescription() != text) {
        widget_->setAccessibleDescription(text);
    }
}

// Screen readers read out a change of the description; the same news again is sent as a
// change too, so that "Computer plays column 4" twice in a row is heard twice.
void TControlPeer::announce(const std::string& news) {
    const QString text = toolkit::qt::toQString(news);
    if (widget_->accessibleDescription() != text) {
        widget_->setAccessibleDescription(text);
        return;
    }
    QAccessibleEvent event(widget_.data(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
