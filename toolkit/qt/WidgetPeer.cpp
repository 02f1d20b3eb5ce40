#include "toolkit/qt/WidgetPeer.h"

#include "toolkit/qt/FontSpec.h"
#include "toolkit/qt/QtGeometry.h"
#include "toolkit/qt/QtText.h"

#include <QAccessible>

namespace toolkit::qt {

WidgetPeer::WidgetPeer(std::string name, std::unique_ptr<QWidget> widget, layout::FontSpec font)
    : name_(std::move(name)), widget_(widget.release()), fontSpec_(std::move(font)) {
    widget_->setAttribute(Qt::WA_DeleteOnClose, false);
    font_.SetSize(fontSpec_.points);
    widget_->setFont(qfontOf(fontSpec_, font_.Size()));
    font_.SetOnChange([this] { fontChanged(); });
}

// Children go before their parents (the form destroys its components in reverse order), so
// the widget is still ours here; the guard covers a parent that Qt already took down.
WidgetPeer::~WidgetPeer() {
    delete widget_.data();
}

Rect WidgetPeer::geometry() const {
    return toRect(widget_->geometry());
}

void WidgetPeer::setGeometry(const Rect& geometry) {
    widget_->setGeometry(toQRect(geometry));
}

void WidgetPeer::setVisible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
}

void WidgetPeer::setEnabled(bool enabled) {
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void WidgetPeer::lay(const layout::ControlSpec& control) {
    setGeometry(control.geometry);
    setVisible(control.visible);
    setEnabled(control.enabled);
    laidOut();
}

void WidgetPeer::laidOut() {}

void WidgetPeer::dock(const QSize&) {}

bool WidgetPeer::acceptsInput() const {
    return widget_->isEnabled() && widget_->isVisibleTo(widget_->window());
}

void WidgetPeer::setFocus() {
    if (acceptsInput()) {
        widget_->setFocus(Qt::OtherFocusReason);
    }
}

bool WidgetPeer::focused() const {
    return widget_->window()->focusWidget() == widget_;
}

void WidgetPeer::fontChanged() {
    widget_->setFont(qfontOf(fontSpec_, font_.Size()));
}

void WidgetPeer::setAccessibleName(const std::string& name) {
    const QString text = toQString(name);
    if (widget_->accessibleName() != text) {
        widget_->setAccessibleName(text);
    }
}

void WidgetPeer::setAccessibleDescription(const std::string& description) {
    const QString text = toQString(description);
    if (widget_->accessibleDescription() != text) {
        widget_->setAccessibleDescription(text);
    }
}

// Screen readers read out a change of the description; the same news again is sent as a
// change too, so that "Computer plays column 4" twice in a row is heard twice.
void WidgetPeer::announce(const std::string& news) {
    const QString text = toQString(news);
    if (widget_->accessibleDescription() != text) {
        widget_->setAccessibleDescription(text);
        return;
    }
    QAccessibleEvent event(widget_.data(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace toolkit::qt
