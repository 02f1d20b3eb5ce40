#pragma once

#include "toolkit/backend/WindowSystem.h"
#include "toolkit/win32/WindowsApi.h"

#include <functional>

namespace toolkit::win32 {

// Turns the requests from outside to end the program into one call on the window's thread: the
// end of the Windows session (WM_QUERYENDSESSION is granted, WM_ENDSESSION calls, before
// Windows ends the process), and the console's control events (Ctrl+C, Ctrl+Break, a closed
// console), which come on a thread of their own and are posted. Only the first request calls.
class TerminationWatch : public backend::TerminationWatch {
public:
    // Until a watch is made, a request is only noted, so that one that comes while the program
    // starts neither kills it nor reaches it half built.
    static void holdRequests();
    static bool heldRequestCame();

    explicit TerminationWatch(std::function<void()> onRequest);
    ~TerminationWatch() override;
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // A top-level window, never shown: Windows tells only those of the session's end.
    HWND window_ = nullptr;
};

} // namespace toolkit::win32
