#pragma once

#include <filesystem>

namespace registry {

// Renames the file to the first free name of FILE.bak, FILE.bak.1, FILE.bak.2, ... so that no
// earlier backup is ever replaced, and returns that name. The caller holds the registry lock,
// which keeps other copies of the program from taking the same name meanwhile. Throws
// std::system_error on failure.
std::filesystem::path moveToBackup(const std::filesystem::path& file);

} // namespace registry
