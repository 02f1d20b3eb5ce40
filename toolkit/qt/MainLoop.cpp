/*
 * Runs Qt's event processing for the toolkit, either until a condition holds or for one pass, and
 * keeps the flag that asks for the end.
 */
#include "toolkit/backend/MainLoop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace toolkit::mainLoop {
namespace {

bool endWanted = false;
std::function<void()> pumpObserver;

} // namespace

void runUntil(const std::function<bool()>& done) {
    while (!done()) {
        // Sleeps until an event arrives, so done() is tested again only after something wakes the
        // loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void pump() {
    if (pumpObserver) {
        pumpObserver();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void setPumpObserver(std::function<void()> observer) {
    pumpObserver = std::move(observer);
}

void requestEnd() {
    endWanted = true;
    // The flag alone would not be noticed by a sleeping loop, hence the wake-up. Without a
    // dispatcher in this thread only the flag is set.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
    }
}

bool endRequested() {
    return endWanted;
}

void reset() {
    endWanted = false;
}

} // namespace toolkit::mainLoop
