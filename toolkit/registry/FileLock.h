#pragma once

#include "toolkit/registry/UniqueFd.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace registry {

// An exclusive flock() on a lock file, held for the object's lifetime. The lock file is separate
// from the data file because the data file is replaced, not rewritten: a lock on it would be lost
// with the old inode. Waits at most `timeout` for another holder, then throws std::system_error.
// A lock moved from holds nothing. Without `create`, a lock file that is not there is an error,
// like any other failure to open it.
class FileLock {
public:
    FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds timeout,
             bool create = true);
    ~FileLock();

    FileLock(FileLock&&) noexcept = default;
    FileLock& operator=(FileLock&&) noexcept = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Whether a lock made by this thread holds the lock file now: a second one would wait for it
    // in vain. A lock is released on the thread that took it.
    static bool heldHere(const std::filesystem::path& lockFile);

private:
    void acquire(std::chrono::milliseconds timeout) const;

    UniqueFd fd_;
    std::string lockFile_;
};

} // namespace registry
