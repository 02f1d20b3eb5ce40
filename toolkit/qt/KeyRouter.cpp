#include "toolkit/qt/KeyRouter.h"

#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/FormWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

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

} // namespace

bool KeyRouter::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) {
        return false;
    }
    auto& widget = static_cast<QWidget&>(*receiver);
    FormPeer* form = FormWindow::formOf(widget);
    return form && firstReceiver(widget) && !menuHasTheKeys(widget) &&
           form->handleKey(static_cast<QKeyEvent&>(*event));
}

} // namespace toolkit::qt
