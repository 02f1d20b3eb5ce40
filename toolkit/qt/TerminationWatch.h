#pragma once

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <functional>
#include <memory>

namespace toolkit::qt {

// Turns SIGTERM, SIGHUP and SIGINT into a call on the window's thread. The signal handler only
// writes a byte to a pipe that the event loop watches, so the call runs between two events like any
// other input, also inside a nested message pump or a modal loop, and never inside the handler.
// Only the first signal calls; later ones are ignored. While the object lives the signals no
// longer end the process by themselves; a signal ignored when it came to be stays ignored.
class TerminationWatch {
public:
    static constexpr std::size_t kSignalCount = 3;

    // Holds the signals back, in this thread and the threads it starts, until a watch is made:
    // one that comes while the program starts neither kills it nor reaches it half built.
    static void holdSignals();
    // Whether a signal held back has come (one ignored does not count).
    static bool heldSignalCame();

    // Installs the handlers, then lets the signals through, a held one included.
    explicit TerminationWatch(std::function<void()> onSignal);
    ~TerminationWatch();

    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

private:
    void signalled();

    std::function<void()> onSignal_;
    std::array<int, 2> pipe_{-1, -1};
    std::array<struct sigaction, kSignalCount> previous_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace toolkit::qt
