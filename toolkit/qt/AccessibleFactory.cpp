/*
 * Supplies Qt with accessible interfaces for two kinds of toolkit widget, through a factory
 * function registered once.
 */
#include "toolkit/qt/AccessibleFactory.h"

#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/ImageView.h"
#include "toolkit/qt/PictureTable.h"

#include <QAccessibleWidget>

namespace toolkit::qt {
namespace {

QAccessibleInterface* toolkitInterface(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<ImageView*>(object)) {
        return new PictureTable(*view);
    }
    if (auto* window = dynamic_cast<FormWindow*>(object)) {
        const bool dialog = window->windowType() == Qt::Dialog;
        return new QAccessibleWidget(window, dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    // Null tells Qt that this factory does not handle the object, so the other factories are
    // asked.
    return nullptr;
}

} // namespace

void installAccessibleFactory() {
    // The initialiser of a static local runs on the first call only, so repeated calls register
    // nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(toolkitInterface);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace toolkit::qt
