#pragma once

#include "toolkit/registry/RegistryDocument.h"

#include <filesystem>
#include <functional>

namespace registry {

// The registry file on disk. Reading needs no lock, because every write replaces the file as a
// whole; each commit runs under the lock file FILE.lock beside it, re-reads the file, applies its
// change and replaces the file, so that copies of the program committing at once never lose each
// other's values. The lock is held for the commit only.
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

    // Changes the document; false when it left it as it was, so that nothing need be written.
    using Change = std::function<bool(RegistryDocument&)>;

    explicit RegistryFile(std::filesystem::path file);

    Snapshot read() const;

    // Returns the document as committed. An unparseable file is moved to a backup first (one line
    // on standard error says so) and the change then starts from an empty document. Throws
    // std::exception on any failure, the file then left as it was.
    RegistryDocument commit(const Change& change) const;

private:
    Snapshot startingPointForCommit() const;
    void backUpUnparseable() const;

    std::filesystem::path file_;
};

} // namespace registry
