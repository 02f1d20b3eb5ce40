#include "toolkit/qt/KeyRouter.h"

#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/FormWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>

namespace toolkit::qt {
namespace {

// A key goes first to the focused control (the window when none has the focus) and, while
// nobody takes it, on to each parent: the form sees it once, at the first of these.
bool firstReceiver(QWidget& widget) {
    QWidget* focused = widget.window()->focusWidget();
    return &widget == (focused ? focused : widget.window());
}

// An open menu, or the menu bar while Alt has handed it the keys (one of its menus is then
// highlighted), keeps them: a menu passes the keys it does not use to its menu bar, and they
// must not act on the form from there. A menu bar done with the keys may keep the focus, when
// no control had it to be given back; the keys are the form's again then.
bool menuHasTheKeys(const QWidget& widget) {
    if (QApplication::activePopupWidget() != nullptr) {
        return true;
    }
    const auto* bar = qobject_cast<const QMenuBar*>(&widget);
    return bar && bar->activeAction() != nullptr;
}

// The menu bar whose entry `widget` is the menu of; null for any other widget or popup.
QMenuBar* barOfMenu(const QWidget& widget) {
    const auto* menu = qobject_cast<const QMenu*>(&widget);
    auto* bar = menu ? qobject_cast<QMenuBar*>(menu->parentWidget()) : nullptr;
    return bar && bar->actions().contains(menu->menuAction()) ? bar : nullptr;
}

} // namespace

bool KeyRouter::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !receiver->isWidgetType() || passing_) {
        return false;
    }
    auto& widget = static_cast<QWidget&>(*receiver);
    const auto& key = static_cast<QKeyEvent&>(*event);
    if (QMenuBar* bar = barOfMenu(widget); bar && key.key() == Qt::Key_Escape) {
        closeMenuAndLeaveBar(widget, *bar, key);
        return true;
    }
    FormPeer* form = FormWindow::formOf(widget);
    return form && firstReceiver(widget) && !menuHasTheKeys(widget) && form->handleKey(key);
}

// Qt's Escape steps back from the menu to the bar, which keeps the keys for walking along its
// entries until a second Escape there; both at once leave the keys with the control that had
// them before the menu opened.
void KeyRouter::closeMenuAndLeaveBar(QWidget& menu, QMenuBar& bar, const QKeyEvent& escape) {
    const QScopedValueRollback passing(passing_, true);
    for (QWidget* receiver : {&menu, static_cast<QWidget*>(&bar)}) {
        QKeyEvent again(escape.type(), escape.key(), escape.modifiers(), escape.text());
        QCoreApplication::sendEvent(receiver, &again);
    }
}

} // namespace toolkit::qt
