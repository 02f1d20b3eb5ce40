#pragma once

#include "toolkit/registry/UniqueFd.h"

#include <filesystem>
#include <string_view>

namespace registry {

// Replaces a file with new contents so that a reader sees either the old file or the new one,
// whole, also across a crash: the contents go to a unique temporary file beside it,
// FILE.tmp.XXXXXX, which is flushed on construction, renamed over the file by commit(), and the
// folder flushed. The new file keeps the old one's permission bits (a new file is 0600), and its
// owner and group where the writer may give them (root may, for a file of another user). A file
// is not replaced when its owner may not write it (the user made it read-only to keep it as it
// is) or when the running user may not, with the ids the kernel checks: a file of someone else's
// is not taken over because the folder happens to be writable.
// Failures throw std::system_error; an uncommitted temporary file is removed again, and the old
// file stays.
class AtomicReplacement {
public:
    AtomicReplacement(const std::filesystem::path& file, std::string_view contents);
    ~AtomicReplacement();

    AtomicReplacement(const AtomicReplacement&) = delete;
    AtomicReplacement& operator=(const AtomicReplacement&) = delete;

    void commit();

private:
    std::filesystem::path file_;
    std::filesystem::path temporary_;
};

// Removes what a writer killed between making its temporary file and renaming it left behind
// (FILE.tmp.XXXXXX, and only those names). The caller holds the lock that every writer holds
// while its temporary file exists.
void removeLeftoverTemporaries(const std::filesystem::path& file);

} // namespace registry
