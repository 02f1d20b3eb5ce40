#pragma once

#include <filesystem>
#include <optional>

namespace registry {

// $XDG_CONFIG_HOME/vantel/registry.reg, or $HOME/.config/vantel/registry.reg when
// XDG_CONFIG_HOME is unset, empty or relative. Nothing when HOME cannot stand in either: a
// relative HOME is refused for the same reason, so the file never lands below the working folder.
std::optional<std::filesystem::path> registryFilePath();

} // namespace registry
