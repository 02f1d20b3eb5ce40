/*
 * Builds the complete replacement under a temporary name beside the target, so that a single
 * rename() switches from old to new. The constructor checks that the target may be written,
 * creates the temporary file, sets its owner and mode, then writes and flushes it; commit()
 * renames it and flushes the folder. A non-empty temporary_ means a file still has to be removed,
 * which the destructor does when commit() was not reached. The leftover cleanup recognises files
 * by the same infix and suffix length the constructor names them with.
 */
#include "toolkit/registry/AtomicReplace.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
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

// write() may take only part of the data or be interrupted by a signal, so the view shrinks by
// what was taken and the loop repeats: if 4 of 10 bytes were written, the next call gets the last
// 6.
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

// What the new file takes over from the old one; nothing for a file that is not there yet.
std::optional<struct stat> replacedFile(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            fail("stat");
        }
        return std::nullopt;
    }
    // Tests the mode bit itself because root passes the access check below even for a file of mode
    // 0400.
    if ((info.st_mode & S_IWUSR) == 0) {
        fail(EACCES, "the file is read-only");
    }
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
        fail("the file may not be written by this user");
    }
    return info;
}

// Only root can give a file to another owner; anyone else keeps the file as their own, which a
// user who may write the file of another may expect of every editor that saves by replacing.
void takeOverOwnership(int fd, const struct stat& old) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
}

std::string temporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + std::string(kTemporaryInfix);
}

// In FILE.tmp.Ab3xY9 the suffix is six letters or digits and matches; FILE.tmp.Ab3xY9.bak leaves
// ten characters and does not.
bool isUniqueSuffix(std::string_view suffix) {
    return suffix.size() == kUniqueTemplate.size() && std::ranges::all_of(suffix, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

} // namespace

AtomicReplacement::AtomicReplacement(const std::filesystem::path& file, std::string_view contents)
    : file_(file) {
    const std::optional<struct stat> old = replacedFile(file);
    const mode_t mode = old ? old->st_mode & kPermissionBits : kNewFileMode;
    std::string pattern =
        file.string() + std::string(kTemporaryInfix) + std::string(kUniqueTemplate);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    UniqueFd fd(::mkstemp(name.data()));
    if (!fd.valid()) {
        fail("mkstemp");
    }
    temporary_ = name.data();
    // The destructor does not run when the constructor throws, so the temporary file has to be
    // unlinked here.
    try {
        if (old) {
            takeOverOwnership(fd.get(), *old);
        }
        // Comes after the change of owner, since fchown() can clear the setuid and setgid bits.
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
    // Emptied right after the rename, so that the destructor leaves the old temporary name alone
    // even when the folder flush throws.
    temporary_.clear();
    syncFolder(file_.parent_path());
}

void removeLeftoverTemporaries(const std::filesystem::path& file) {
    const std::string prefix = temporaryPrefix(file);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        // is_regular_file() follows symlinks, so a link to a regular file is left alone only
        // through the separate symlink check.
        if (name.starts_with(prefix) &&
            isUniqueSuffix(std::string_view(name).substr(prefix.size())) &&
            entry.is_regular_file(ignored) && !entry.is_symlink(ignored)) {
            ::unlink(entry.path().c_str());
        }
    }
}

} // namespace registry
