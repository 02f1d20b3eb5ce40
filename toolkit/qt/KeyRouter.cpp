#include "toolkit/qt/KeyRouter.h"

#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/FormWindow.h"

#include <QKeyEvent>

namespace toolkit::qt {

bool KeyRouter::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) {
        return false;
    }
    FormPeer* form = FormWindow::formOf(static_cast<QWidget&>(*receiver));
    return form && form->handleKey(static_cast<QKeyEvent&>(*event));
}

} // namespace toolkit::qt
