#include "toolkit/registry/SymlinkTarget.h"

#include <cerrno>
#include <system_error>

namespace registry {

namespace {

// As many links as the kernel itself follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

} // namespace

std::filesystem::path symlinkTarget(std::filesystem::path file) {
    for (int link = 0; link < kMaxLinks; ++link) {
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file))) {
            return file;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(file);
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    throw std::system_error(ELOOP, std::generic_category(), "symlink");
}

} // namespace registry
