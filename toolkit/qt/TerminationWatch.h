#pragma once

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <functional>
#include <memory>

namespace toolkit::qt {

// Turns SIGTERM and SIGHUP into a call on the window's thread. The signal handler only writes a
// byte to a pipe that the event loop watches, so the call runs between two events like any
// other input, also inside a nested message pump or a modal loop, and never inside the handler.
// Only the first signal calls; later ones are ignored. While the object lives the two signals
// no longer end the process by themselves; a signal ignored when it came to be stays ignored.
class TerminationWatch {
public:
    explicit TerminationWatch(std::function<void()> onSignal);
    ~TerminationWatch();

    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

private:
    void signalled();

    std::function<void()> onSignal_;
    std::array<int, 2> pipe_{-1, -1};
    std::array<struct sigaction, 2> previous_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace toolkit::qt
