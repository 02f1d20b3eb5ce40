#include "ChildProcess.h"

#include <cerrno>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kReadEnd = 0;
constexpr int kWriteEnd = 1;
constexpr int kChildCrashed = 127;

void closeEnd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

} // namespace

ChildProcess::ChildProcess(const std::function<int()>& body) : pid_(::fork()) {
    if (pid_ < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        int status = kChildCrashed;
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
    if (::waitpid(pid_, &status, WNOHANG) != pid_) {
        return false;
    }
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

SignalPipe::SignalPipe() {
    if (::pipe(ends_) != 0) {
        throw std::runtime_error("pipe failed");
    }
}

SignalPipe::~SignalPipe() {
    closeEnd(ends_[kReadEnd]);
    closeEnd(ends_[kWriteEnd]);
}

void SignalPipe::send() const {
    const char byte = 1;
    if (::write(ends_[kWriteEnd], &byte, 1) != 1) {
        throw std::runtime_error("pipe write failed");
    }
}

bool SignalPipe::receive() const {
    char byte = 0;
    ssize_t count = 0;
    while ((count = ::read(ends_[kReadEnd], &byte, 1)) < 0 && errno == EINTR) {
    }
    return count == 1;
}

void SignalPipe::closeWritingEnd() {
    closeEnd(ends_[kWriteEnd]);
}

void SignalPipe::closeReadingEnd() {
    closeEnd(ends_[kReadEnd]);
}
