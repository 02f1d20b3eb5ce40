#include "toolkit/registry/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <system_error>
#include <thread>

namespace registry {

namespace {

constexpr auto kRetryInterval = std::chrono::milliseconds(5);
constexpr mode_t kLockFileMode = 0600;

[[noreturn]] void fail(int error, const char* what) {
    throw std::system_error(error, std::generic_category(), what);
}

// Per thread: threads of one process wait for each other's locks as copies of the program do.
std::multiset<std::string>& locksHeldHere() {
    thread_local std::multiset<std::string> held;
    return held;
}

} // namespace

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds timeout,
                   bool create)
    : fd_(::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | (create ? O_CREAT : 0), kLockFileMode)) {
    if (!fd_.valid()) {
        fail(errno, "open lock file");
    }
    acquire(timeout);
    lockFile_ = lockFile.string();
    locksHeldHere().insert(lockFile_);
}

FileLock::~FileLock() {
    if (fd_.valid()) {
        ::flock(fd_.get(), LOCK_UN);
        locksHeldHere().erase(locksHeldHere().find(lockFile_));
    }
}

bool FileLock::heldHere(const std::filesystem::path& lockFile) {
    return locksHeldHere().contains(lockFile.string());
}

// Polls rather than blocks: a blocking flock() cannot be given a deadline without signals.
void FileLock::acquire(std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            fail(errno, "lock");
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            fail(ETIMEDOUT, "lock");
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
}

} // namespace registry
