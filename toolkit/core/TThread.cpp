/*
 * Posts the method wrapped in its guard, so that the guard too runs on the window's thread.
 */
#include "toolkit/core/TThread.h"

#include "toolkit/backend/WindowSystem.h"
#include "toolkit/core/Dispatch.h"

void TThread::Queue(TThreadMethod method) {
    toolkit::backend::postToWindowThread(
        [method = std::move(method)] { toolkit::runGuarded(method); });
}
