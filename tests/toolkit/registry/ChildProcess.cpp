/*
 * Forks in the constructor and collects the child's exit status once, through either hasEnded or
 * wait.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kChildCrashed = 127;

} // namespace

ChildProcess::ChildProcess(const std::function<int()>& body) : pid_(::fork()) {
    if (pid_ < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        int status = kChildCrashed;
        // An exception must not leave the constructor in the child, which would go on running the
        // parent's tests.
        try {
            status = body();
        } catch (...) {
        }
        ::_exit(status);
    }
}

ChildProcess::~ChildProcess() {
    wait();
}

bool ChildProcess::hasEnded() {
    if (pid_ < 0) {
        return true;
    }
    int status = 0;
    // WNOHANG makes waitpid give 0 while the child still runs.
    if (::waitpid(pid_, &status, WNOHANG) != pid_) {
        return false;
    }
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The child is now reaped; -1 keeps later calls from waiting for its number again.
    pid_ = -1;
    return true;
}

int ChildProcess::wait() {
    if (pid_ >= 0) {
        int status = 0;
        pid_t result = -1;
        do {
            result = ::waitpid(pid_, &status, 0);
        } while (result < 0 && errno == EINTR);
        status_ = (result == pid_ && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
    }
    return status_;
}
