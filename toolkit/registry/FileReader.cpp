#include "toolkit/registry/FileReader.h"

#include "toolkit/registry/UniqueFd.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace registry {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

ReadOutcome status(ReadStatus status) {
    return ReadOutcome{status, {}};
}

// Reads one byte past the limit, so that a file that grew meanwhile is still found too large.
ReadOutcome readAll(int fd, std::size_t limit) {
    ReadOutcome outcome{ReadStatus::Read, {}};
    std::array<char, kChunkBytes> chunk{};
    while (outcome.bytes.size() <= limit) {
        const ssize_t count = ::read(fd, chunk.data(), chunk.size());
        if (count == 0) {
            return outcome;
        }
        if (count < 0 && errno != EINTR) {
            return status(ReadStatus::Unreadable);
        }
        if (count > 0) {
            outcome.bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
    }
    return status(ReadStatus::TooLarge);
}

} // namespace

ReadOutcome readFileUpTo(const std::filesystem::path& file, std::size_t limit) {
    // Non-blocking, so that a FIFO in the file's place is refused instead of waited for.
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        return status(errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return status(ReadStatus::Unreadable);
    }
    if (static_cast<std::size_t>(info.st_size) > limit) {
        return status(ReadStatus::TooLarge);
    }
    return readAll(fd.get(), limit);
}

} // namespace registry
