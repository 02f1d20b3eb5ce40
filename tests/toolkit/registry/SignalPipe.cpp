/*
 * Carries one-byte signals over a POSIX pipe; a receiver sees its end only after its own copy of
 * the writing end is closed too.
 */
#include "SignalPipe.h"

#include <cerrno>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr int kReadEnd = 0;
constexpr int kWriteEnd = 1;

void closeEnd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        // The -1 makes a repeated close, or the destructor's, do nothing.
        fd = -1;
    }
}

} // namespace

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
    // A signal handler may interrupt the wait, so the read is retried.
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
