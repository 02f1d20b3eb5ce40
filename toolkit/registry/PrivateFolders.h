#pragma once

#include <filesystem>

namespace registry {

// Makes the folder and any missing parent; each folder made here gets mode 0700, whatever the
// umask, because the settings are the user's own. Throws std::system_error on failure.
void createPrivateFolders(const std::filesystem::path& folder);

} // namespace registry
