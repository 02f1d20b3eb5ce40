/*
 * Dispatches events until a condition holds, testing it only between dispatches, and keeps the
 * flag that asks the application's loop to end.
 */
#include "toolkit/core/MainLoop.h"

#include "toolkit/backend/WindowSystem.h"

namespace toolkit::mainLoop {
namespace {

bool endWanted = false;
std::function<void()> pumpObserver;

} // namespace

void runUntil(const std::function<bool()>& done) {
    while (!done()) {
        backend::waitAndDispatch();
    }
}

void pump() {
    if (pumpObserver) {
        pumpObserver();
    }
    backend::dispatchWaiting();
}

void setPumpObserver(std::function<void()> observer) {
    pumpObserver = std::move(observer);
}

void requestEnd() {
    endWanted = true;
    // Without the wake, a loop waiting for its next event would not test the flag yet.
    backend::wakeMessageLoop();
}

bool endRequested() {
    return endWanted;
}

void reset() {
    endWanted = false;
}

} // namespace toolkit::mainLoop
