/*
 * Creates missing folders from the top down: each call first recurses into the parent, and the
 * recursion stops at a folder that exists, whose mode is left alone, or at an empty path.
 */
#include "toolkit/registry/PrivateFolders.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace registry {

namespace {

constexpr mode_t kPrivateFolderMode = 0700;

bool isFolder(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

void createPrivateFolders(const std::filesystem::path& folder) {
    if (folder.empty() || isFolder(folder)) {
        return;
    }
    createPrivateFolders(folder.parent_path());
    if (::mkdir(folder.c_str(), kPrivateFolderMode) != 0) {
        if (errno == EEXIST && isFolder(folder)) {
            return; // another copy of the program made it just now
        }
        throw std::system_error(errno, std::generic_category(), "mkdir");
    }
    // mkdir() masks its mode with the umask: under umask 0277, 0700 would become 0500, so the mode
    // is set again.
    if (::chmod(folder.c_str(), kPrivateFolderMode) != 0) {
        throw std::system_error(errno, std::generic_category(), "chmod");
    }
}

} // namespace registry
