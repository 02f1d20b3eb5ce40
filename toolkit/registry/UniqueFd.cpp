/*
 * Hands a descriptor on by leaving -1 behind in the old owner, so a single object closes it.
 */
#include "toolkit/registry/UniqueFd.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace registry {

UniqueFd::~UniqueFd() {
    if (valid()) {
        ::close(fd_);
    }
}

UniqueFd::UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, kNoFd)) {}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        // The inner exchange empties `other`, the outer one installs its descriptor, and `old`
        // closes the previous one.
        UniqueFd old(std::exchange(fd_, std::exchange(other.fd_, kNoFd)));
    }
    return *this;
}

void UniqueFd::close() {
    const int fd = std::exchange(fd_, kNoFd);
    if (fd >= 0 && ::close(fd) != 0) {
        throw std::system_error(errno, std::generic_category(), "close");
    }
}

} // namespace registry
