#include "toolkit/TThread.h"

#include "toolkit/qt/Dispatch.h"

#include <QCoreApplication>

void TThread::Queue(TThreadMethod method) {
    // A queued invocation on the application object runs in the thread that object lives in,
    // the window's, whichever thread asks for it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [method = std::move(method)] { toolkit::qt::runGuarded(method); }, Qt::QueuedConnection);
}
