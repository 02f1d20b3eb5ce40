/*
 * Brings the end of the session and the console's control events to one callback, at most once for
 * each watch. The state shared between the threads is in Requests, under its mutex. holdRequests
 * comes before the watch is made; the constructor then installs the callback and replays a request
 * noted earlier. Console events are posted to the window's thread, while WM_ENDSESSION, already on
 * it, calls directly.
 */
#include "toolkit/win32/TerminationWatch.h"

#include "toolkit/win32/WindowClass.h"

#include <mutex>
#include <stdexcept>

namespace toolkit::win32 {
namespace {

constexpr wchar_t kClassName[] = L"VantelSessionWatch";

// Shared with the console's handler thread.
struct Requests {
    std::mutex mutex;
    // Set by holdRequests until a watch is made: a request then counts as taken although nothing
    // runs yet.
    bool holding = false;
    // Never cleared, so a later watch also learns of a request that came before it.
    bool came = false;
    bool delivered = false;
    std::function<void()> onRequest;
};

Requests& requests() {
    static Requests shared;
    return shared;
}

// The watch's call, at most once; false while no watch is there to take it.
bool deliver(const std::function<void(std::function<void()>)>& run) {
    Requests& shared = requests();
    std::function<void()> call;
    {
        const std::lock_guard lock(shared.mutex);
        shared.came = true;
        if (!shared.onRequest) {
            // False makes consoleControl answer FALSE, and Windows goes on to its default handler,
            // which ends the process.
            return shared.holding;
        }
        if (shared.delivered) {
            return true;
        }
        shared.delivered = true;
        call = shared.onRequest;
    }
    // Outside the lock: the callback may run right here and destroy the watch, whose destructor
    // takes the same mutex. `call` is a copy, so clearing onRequest does not touch it.
    run(std::move(call));
    return true;
}

bool deliverByPost() {
    return deliver(
        [](std::function<void()> call) { backend::postToWindowThread(std::move(call)); });
}

bool endsTheProcessOnReturn(DWORD event) {
    return event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
}

// Windows ends the process once the handler returns from the last three events: it waits
// instead, for the program's own end, which the window's thread brings.
BOOL WINAPI consoleControl(DWORD event) {
    const bool taken = deliverByPost();
    if (taken && endsTheProcessOnReturn(event)) {
        Sleep(INFINITE);
    }
    return taken ? TRUE : FALSE;
}

// Once: a handler added twice would be asked twice.
void installConsoleHandler() {
    static const bool installed = SetConsoleCtrlHandler(consoleControl, TRUE) != 0;
    (void)installed;
}

} // namespace

void TerminationWatch::holdRequests() {
    {
        const std::lock_guard lock(requests().mutex);
        requests().holding = true;
    }
    installConsoleHandler();
}

bool TerminationWatch::heldRequestCame() {
    const std::lock_guard lock(requests().mutex);
    return requests().came;
}

TerminationWatch::TerminationWatch(std::function<void()> onRequest) {
    registerWindowClass(kClassName, procedure);
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window_) {
        throw std::runtime_error("The window that watches the session's end cannot be created");
    }
    bool cameAlready = false;
    {
        const std::lock_guard lock(requests().mutex);
        requests().holding = false;
        requests().delivered = false;
        requests().onRequest = std::move(onRequest);
        // Read under the lock that installs the callback: a request is either noted before and
        // replayed below, or comes after and finds the callback. If both happen, `delivered` lets
        // one through.
        cameAlready = requests().came;
    }
    installConsoleHandler();
    if (cameAlready) {
        deliverByPost();
    }
}

TerminationWatch::~TerminationWatch() {
    {
        const std::lock_guard lock(requests().mutex);
        requests().onRequest = nullptr;
    }
    DestroyWindow(window_);
}

LRESULT CALLBACK TerminationWatch::procedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_QUERYENDSESSION) {
        return TRUE;
    }
    // A zero wParam means that the session goes on after all. Otherwise the callback runs before
    // this returns, as Windows may end the process afterwards and a posted call could come too
    // late.
    if (message == WM_ENDSESSION && wParam) {
        deliver([](std::function<void()> call) { call(); });
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace toolkit::win32
