#pragma once

#include "toolkit/registry/FileLock.h"
#include "toolkit/registry/RegistryDocument.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

namespace registry {

// The registry file on disk. Reading needs no lock, because every write replaces the file as a
// whole; each commit runs under the lock file FILE.lock beside it, re-reads the file, applies its
// change and replaces the file, so that copies of the program committing at once never lose each
// other's values. A caller that holds the lock across several commits makes them land together.
class RegistryFile {
public:
    enum class State {
        Missing,
        Unreadable,  // there, but cannot be read: it must not be written over
        Unparseable, // readable, but too large or not in the format
        Parsed,
    };

    struct Snapshot {
        State state = State::Missing;
        RegistryDocument document;
    };

    struct Committed {
        RegistryDocument document;
        // Where an unparseable file was set aside to make room for the new one.
        std::optional<std::filesystem::path> backup;
    };

    // Changes the document; false when it left it as it was, so that nothing need be written.
    using Change = std::function<bool(RegistryDocument&)>;

    explicit RegistryFile(std::filesystem::path file);

    Snapshot read() const;

    // The lock that every commit runs under; makes the file's folders first. Waits a bounded
    // time for another holder (5 s unless set), then throws.
    FileLock lock() const;
    // Sets how long lock() waits, for every file, and returns the wait set before. The program
    // keeps the default; tests of many copies at once wait longer, so that a slow machine
    // cannot fail them.
    static std::chrono::milliseconds setLockWait(std::chrono::milliseconds wait);

    // Returns the document as committed. An unparseable file is set aside as a backup once the
    // new file is written (one line on standard error says so), and the change then starts from
    // an empty document; but only a file in the settings folder itself: one elsewhere, reached
    // through a symlink, is left alone and the commit fails. A file that would be larger than
    // the reader accepts is not written. Throws std::exception on any failure, the file then
    // left as it was.
    Committed commit(const FileLock& lock, const Change& change) const;

private:
    bool maySetAside(const std::filesystem::path& target) const;

    std::filesystem::path file_;
};

} // namespace registry
