#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace registry {

enum class ReadStatus {
    Missing,    // nothing at that path
    Unreadable, // something there that cannot be read: no permission, an I/O error, not a file
    TooLarge,   // larger than the limit
    Read,
};

struct ReadOutcome {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
};

// The whole content of a regular file of at most `limit` bytes, following symlinks.
ReadOutcome readFileUpTo(const std::filesystem::path& file, std::size_t limit);

} // namespace registry
