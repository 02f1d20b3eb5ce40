#pragma once

#include "toolkit/registry/FileLock.h"
#include "toolkit/registry/RegistryDocument.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <sys/types.h>

namespace registry {

// What a commit throws when the file it would write is larger than the reader accepts.
class WouldBeTooLarge : public std::length_error {
public:
    WouldBeTooLarge()
        : std::length_error("the registry file would be too large to be read again") {}
};

// The registry file on disk. Each commit runs under the lock file FILE.lock beside it, re-reads
// the file, applies its change and replaces the file as a whole, so that copies of the program
// committing at once never lose each other's values. A caller that holds the lock across several
// commits makes them land together; a reader that wants them whole, or none of them, reads under
// the lock too.
class RegistryFile {
public:
    enum class State {
        Missing,
        Unreadable,  // there, but cannot be read: it must not be written over
        Unparseable, // readable, but not in the format
        TooLarge,    // larger than the reader accepts
        Parsed,
    };

    struct Snapshot {
        State state = State::Missing;
        RegistryDocument document;
    };

    // What tells one version of the file on disk from another: a replacement is a new inode, an
    // edit in place a new time of change.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t changedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };

    struct Committed {
        RegistryDocument document;
        // The file as the commit left it; nothing when it could not be told.
        std::optional<Stamp> stamp;
        // Where an unparseable or too large file was set aside to make room for the new one.
        std::optional<std::filesystem::path> backup;
        // What the commit found: why the file was set aside, when it was.
        State found = State::Missing;
    };

    // What a reader got of the lock: nothing when there is no lock file (no commit is in
    // progress then) or it cannot be opened, nor when another holder kept it past the wait.
    struct ReadLock {
        std::optional<FileLock> lock;
        bool timedOut = false;
    };

    // Changes the document; false when it left it as it was, so that nothing need be written.
    using Change = std::function<bool(RegistryDocument&)>;

    explicit RegistryFile(std::filesystem::path file);

    Snapshot read() const;

    // The lock that every commit runs under; makes the file's folders first. Waits a bounded
    // time for another holder (5 s unless set), then throws.
    FileLock lock() const;
    // The same lock for a read, which makes no file or folder and gives up without an error.
    ReadLock lockForReading() const;
    // Sets how long lock() waits, for every file, and returns the wait set before. The program
    // keeps the default; tests of many copies at once wait longer, so that a slow machine
    // cannot fail them.
    static std::chrono::milliseconds setLockWait(std::chrono::milliseconds wait);

    // Returns the document as committed. An unparseable or too large file is set aside as a
    // backup once the
    // new file is written (one line on standard error says so), and the change then starts from
    // an empty document; but only a file in the settings folder itself: one elsewhere, reached
    // through a symlink, is left alone and the commit fails. A file that would be larger than
    // the reader accepts is not written. Throws std::exception on any failure, the file then
    // left as it was.
    // What a caller's last commit left on disk, the lock held since.
    struct Known {
        const RegistryDocument& document;
        Stamp stamp;
    };

    // A caller that has held the lock since its last commit passes what that commit left, so
    // that a file nobody else changed meanwhile is not read again: only a writer that ignores the
    // lock could have.
    Committed commit(const FileLock& lock, const Change& change, const Known* last = nullptr) const;

private:
    bool maySetAside(const std::filesystem::path& target) const;

    std::filesystem::path file_;
};

} // namespace registry
