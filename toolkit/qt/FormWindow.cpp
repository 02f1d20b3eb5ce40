/*
 * Hands a window's close request to its form's peer, and finds that peer from a widget inside the
 * window.
 */
#include "toolkit/qt/FormWindow.h"

#include "toolkit/qt/AccessibleFactory.h"
#include "toolkit/qt/FormPeer.h"

#include <QCloseEvent>

namespace toolkit::qt {

FormWindow::FormWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {
    installAccessibleFactory();
}

FormPeer* FormWindow::formOf(const QWidget& widget) {
    const auto* window = dynamic_cast<const FormWindow*>(widget.window());
    return window ? window->peer() : nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // Without a peer the event stays accepted, as Qt delivers it, and the window closes.
    if (peer_) {
        peer_->handleClose(*event);
    }
}

} // namespace toolkit::qt
