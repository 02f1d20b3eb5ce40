#include "toolkit/registry/AtomicReplace.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace registry {

namespace {

constexpr mode_t kNewFileMode = 0600;
constexpr mode_t kPermissionBits = 07777;
constexpr std::string_view kTemporaryInfix = ".tmp.";
constexpr std::string_view kUniqueTemplate = "XXXXXX";

[[noreturn]] void fail(int error, const char* what) {
    throw std::system_error(error, std::generic_category(), what);
}

[[noreturn]] void fail(const char* what) {
    fail(errno, what);
}

void writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t count = ::write(fd, contents.data(), contents.size());
        if (count < 0 && errno != EINTR) {
            fail("write");
        }
        if (count > 0) {
            contents.remove_prefix(static_cast<std::size_t>(count));
        }
    }
}

void syncFolder(const std::filesystem::path& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid() || ::fsync(fd.get()) != 0) {
        fail("fsync folder");
    }
}

// The permission bits the new file gets: the old file's, or those of a new private file.
mode_t modeFor(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            fail("stat");
        }
        return kNewFileMode;
    }
    if ((info.st_mode & S_IWUSR) == 0) {
        fail(EACCES, "the file is read-only");
    }
    return info.st_mode & kPermissionBits;
}

std::string temporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + std::string(kTemporaryInfix);
}

bool isUniqueSuffix(std::string_view suffix) {
    return suffix.size() == kUniqueTemplate.size() && std::ranges::all_of(suffix, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

} // namespace

AtomicReplacement::AtomicReplacement(const std::filesystem::path& file, std::string_view contents)
    : file_(file) {
    const mode_t mode = modeFor(file);
    std::string pattern =
        file.string() + std::string(kTemporaryInfix) + std::string(kUniqueTemplate);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    UniqueFd fd(::mkstemp(name.data()));
    if (!fd.valid()) {
        fail("mkstemp");
    }
    temporary_ = name.data();
    try {
        if (::fchmod(fd.get(), mode) != 0) {
            fail("fchmod");
        }
        writeAll(fd.get(), contents);
        if (::fsync(fd.get()) != 0) {
            fail("fsync");
        }
        fd.close();
    } catch (...) {
        ::unlink(temporary_.c_str());
        throw;
    }
}

AtomicReplacement::~AtomicReplacement() {
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}

void AtomicReplacement::commit() {
    if (::rename(temporary_.c_str(), file_.c_str()) != 0) {
        fail("rename");
    }
    temporary_.clear();
    syncFolder(file_.parent_path());
}

void removeLeftoverTemporaries(const std::filesystem::path& file) {
    const std::string prefix = temporaryPrefix(file);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) &&
            isUniqueSuffix(std::string_view(name).substr(prefix.size())) &&
            entry.is_regular_file(ignored) && !entry.is_symlink(ignored)) {
            ::unlink(entry.path().c_str());
        }
    }
}

} // namespace registry
