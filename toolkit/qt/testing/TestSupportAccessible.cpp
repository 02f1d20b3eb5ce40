/*
 * Reads what a screen reader would be told of a control, through the accessible interface Qt
 * provides for its widget. Both queries work on the live interface and return copied texts.
 */
#include "toolkit/core/TControl.h"
#include "toolkit/qt/QtText.h"
#include "toolkit/qt/WidgetPeer.h"
#include "toolkit/testing/TestSupport.h"

#include <QAccessible>
#include <QMetaEnum>
#include <stdexcept>

namespace TestSupport {
namespace {

// Throws where Qt has no interface for the widget, so callers need no null check.
QAccessibleInterface& interfaceOf(const TControl& control) {
    QAccessibleInterface* found =
        QAccessible::queryAccessibleInterface(&toolkit::qt::peerOf(control).widget());
    if (!found) {
        throw std::logic_error("no accessible interface for " + control.Name());
    }
    return *found;
}

std::string text(const QAccessibleInterface& object, QAccessible::Text kind) {
    return toolkit::qt::toStdString(object.text(kind));
}

} // namespace

Accessible AccessibleOf(const TControl& control) {
    const QAccessibleInterface& object = interfaceOf(control);
    const char* role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(object.role());
    // valueToKey gives null for a role outside the enumeration, which becomes an empty string.
    return {role ? role : "", text(object, QAccessible::Name),
            text(object, QAccessible::Description)};
}

// The names follow the interface's child order, and a control without children gives an empty
// list.
std::vector<std::string> AccessibleCellNames(const TControl& control) {
    QAccessibleInterface& object = interfaceOf(control);
    std::vector<std::string> names;
    for (int index = 0; index < object.childCount(); ++index) {
        names.push_back(text(*object.child(index), QAccessible::Name));
    }
    return names;
}

} // namespace TestSupport
