#pragma once

#include <filesystem>

namespace registry {

// The path that a chain of symlinks ends at (which need not exist), or the path itself when it is
// no symlink. Replacing that path instead of the link keeps the user's link in place. Throws
// std::system_error for a loop.
std::filesystem::path symlinkTarget(std::filesystem::path file);

} // namespace registry
