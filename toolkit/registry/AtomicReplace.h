#pragma once

#include <filesystem>
#include <string_view>

namespace registry {

// Replaces the file with one holding `contents` (mode 0600) so that a reader sees either the old
// file or the new one, whole, also across a crash: a unique temporary file in the same folder is
// written and flushed, renamed over the file, then the folder is flushed. On failure the
// temporary file is removed, the old file stays, and std::system_error is thrown.
void replaceAtomically(const std::filesystem::path& file, std::string_view contents);

} // namespace registry
