/*
 * Carries a termination signal from the handler to the event loop through a non-blocking pipe. The
 * handler writes one byte, the notifier sees the read end become readable, and the callback then
 * runs as an ordinary event. Handler and object share two process-wide variables, so the code
 * serves one watch at a time. Signals are held first, and the constructor releases them once
 * everything is in place.
 */
#include "toolkit/qt/TerminationWatch.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <stdexcept>
#include <unistd.h>

namespace toolkit::qt {
namespace {

constexpr std::array kWatchedSignals = {SIGTERM, SIGHUP, SIGINT};
static_assert(kWatchedSignals.size() == TerminationWatch::kSignalCount);
constexpr int kReadEnd = 0;
constexpr int kWriteEnd = 1;

// What the signal handler may touch: plain values only.
volatile std::sig_atomic_t signalWriteEnd = -1;
volatile std::sig_atomic_t signalSeen = 0;

// Runs in signal context, where write is allowed but locks, allocation and Qt calls are not.
extern "C" void noteSignal(int) {
    if (signalSeen != 0) {
        return;
    }
    signalSeen = 1;
    // The interrupted code may be about to read errno, which write can change.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
    errno = savedErrno;
}

sigset_t watchedSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int watched : kWatchedSignals) {
        sigaddset(&set, watched);
    }
    return set;
}

// The handler for every signal, each blocked while it runs, so that two at once write one byte.
struct sigaction watchingAction() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    action.sa_mask = watchedSet();
    action.sa_flags = SA_RESTART;
    return action;
}

bool isIgnored(int signal) {
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

} // namespace

void TerminationWatch::holdSignals() {
    const sigset_t watched = watchedSet();
    ::pthread_sigmask(SIG_BLOCK, &watched, nullptr);
}

// A blocked signal stays pending, so asking does not consume it; the constructor's unblocking
// still delivers it.
bool TerminationWatch::heldSignalCame() {
    sigset_t pending;
    sigemptyset(&pending);
    ::sigpending(&pending);
    for (const int watched : kWatchedSignals) {
        if (sigismember(&pending, watched) == 1 && !isIgnored(watched)) {
            return true;
        }
    }
    return false;
}

TerminationWatch::TerminationWatch(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("pipe failed");
    }
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[kReadEnd], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { signalled(); });
    // Both variables must be set before the first handler goes in, or a signal arriving at once
    // would be dropped or written to descriptor -1.
    signalSeen = 0;
    signalWriteEnd = pipe_[kWriteEnd];
    const struct sigaction watching = watchingAction();
    for (std::size_t i = 0; i < kWatchedSignals.size(); ++i) {
        ::sigaction(kWatchedSignals[i], nullptr, &previous_[i]);
        // A signal ignored from the start (nohup) stays ignored.
        if (previous_[i].sa_handler != SIG_IGN) {
            ::sigaction(kWatchedSignals[i], &watching, nullptr);
        }
    }
    // Comes last because a held signal is delivered right here and needs the handler and the pipe.
    const sigset_t watched = watchedSet();
    ::pthread_sigmask(SIG_UNBLOCK, &watched, nullptr);
}

// Puts the old handlers back first, so that no new signal heads for the pipe while it is taken
// down; the notifier goes before the descriptor it watches is closed.
TerminationWatch::~TerminationWatch() {
    for (std::size_t i = 0; i < kWatchedSignals.size(); ++i) {
        ::sigaction(kWatchedSignals[i], &previous_[i], nullptr);
    }
    signalWriteEnd = -1;
    notifier_.reset();
    for (const int end : pipe_) {
        ::close(end);
    }
}

void TerminationWatch::signalled() {
    // Stops further activations before the callback, which may itself run an event loop.
    notifier_->setEnabled(false);
    char byte = 0;
    // Empties the pipe; being non-blocking, it makes read return -1 instead of waiting once no
    // byte is left.
    while (::read(pipe_[kReadEnd], &byte, 1) > 0) {
    }
    onSignal_();
}

} // namespace toolkit::qt
