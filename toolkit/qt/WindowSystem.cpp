/*
 * Puts the toolkit's window system on Qt. openWindowSystem builds the application object, whose
 * event filter routes keys; the dispatch functions then pump Qt's queue one pass at a time, and
 * wakeMessageLoop ends a wait. Error boxes, cursor changes and calls posted to the window's thread
 * go through that same application object, while the termination functions hand over to the Qt
 * side's watch.
 */
#include "toolkit/backend/WindowSystem.h"

#include "toolkit/core/ProgramEnd.h"
#include "toolkit/qt/KeyRouter.h"
#include "toolkit/qt/QtText.h"
#include "toolkit/qt/TerminationWatch.h"
#include "toolkit/qt/Translation.h"
#include "toolkit/qt/WindowSystemStart.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>

namespace toolkit::qt {
namespace {

// The Qt application with the key routing of the toolkit's forms.
class OpenApplication : public backend::WindowSystem {
public:
    OpenApplication(int argc, char** argv)
        : argumentCount_(argc), application_(openWindowSystem(argumentCount_, argv)) {
        // By default Qt asks the application to quit once its last window closes.
        QApplication::setQuitOnLastWindowClosed(false);
        application_->installEventFilter(&keyRouter_);
        translation::installForLocale();
    }

    // The body runs before any member is destroyed, so both the application and the filter still
    // exist here.
    ~OpenApplication() override { application_->removeEventFilter(&keyRouter_); }

    OpenApplication(const OpenApplication&) = delete;
    OpenApplication& operator=(const OpenApplication&) = delete;

private:
    // Qt keeps a reference to the count for the application's life.
    int argumentCount_;
    // Declared after the count it is built from and before the router, which is therefore
    // destroyed first.
    std::unique_ptr<QApplication> application_;
    KeyRouter keyRouter_;
};

class SignalWatch : public backend::TerminationWatch {
public:
    explicit SignalWatch(std::function<void()> onSignal) : watch_(std::move(onSignal)) {}

private:
    qt::TerminationWatch watch_;
};

// Any cursor but crHourGlass comes out as the arrow.
Qt::CursorShape shapeOf(TCursor cursor) {
    return cursor == crHourGlass ? Qt::WaitCursor : Qt::ArrowCursor;
}

} // namespace
} // namespace toolkit::qt

namespace toolkit::backend {

std::unique_ptr<WindowSystem> openWindowSystem(int argc, char** argv) {
    return std::make_unique<qt::OpenApplication>(argc, argv);
}

void setDesktopFileName(const std::string& name) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

std::unique_ptr<TerminationWatch> watchTermination(std::function<void()> onRequest) {
    return std::make_unique<qt::SignalWatch>(std::move(onRequest));
}

void holdTerminationRequests() {
    qt::TerminationWatch::holdSignals();
}

bool heldTerminationRequestCame() {
    return qt::TerminationWatch::heldSignalCame();
}

void endProgram(int status) {
    programEnd::end(status);
}

// Returns at once when nothing is queued.
void dispatchWaiting() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Sleeps while the queue is empty, then handles what came.
void waitAndDispatch() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Without an argument, instance() gives the calling thread's dispatcher; a thread that has none
// makes this do nothing.
void wakeMessageLoop() {
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
    }
}

// False means that there is no application yet to show a box with. Otherwise the box is modal, and
// the call returns once the user has closed it.
bool showErrorBox(const std::string& title, const std::string& message) {
    if (!qApp) {
        return false;
    }
    QMessageBox::critical(QApplication::activeWindow(), qt::toQString(title),
                          qt::toQString(message));
    return true;
}

// A queued invocation on the application object runs in the thread that object lives in, the
// window's, whichever thread asks for it.
void postToWindowThread(std::function<void()> call) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

// One override cursor at most, for the whole application; crDefault has none.
void changeCursor(TCursor shown, TCursor wanted) {
    if (!qGuiApp) {
        return;
    }
    // Takes off the cursor pushed for the previous change, so shown must be what the last call was
    // given as wanted.
    if (shown != crDefault) {
        QGuiApplication::restoreOverrideCursor();
    }
    if (wanted != crDefault) {
        QGuiApplication::setOverrideCursor(QCursor(qt::shapeOf(wanted)));
    }
}

} // namespace toolkit::backend
