/*
 * Queued methods run on the window's thread under runGuarded, so their exceptions end in the error
 * box.
 */
#include "toolkit/TThread.h"

#include "toolkit/Dispatch.h"
#include "toolkit/backend/WindowSystem.h"

void TThread::Queue(TThreadMethod method) {
    toolkit::backend::postToWindowThread(
        [method = std::move(method)] { toolkit::runGuarded(method); });
}
