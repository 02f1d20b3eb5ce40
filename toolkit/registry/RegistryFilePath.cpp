/*
 * Works out where the per-user registry file lies by asking the environment for a configuration
 * folder, first directly and then through the home folder, and appending fixed names to it; the
 * disk is not touched, so the path need not exist.
 */
#include "toolkit/registry/RegistryFilePath.h"

#include <cstdlib>

namespace registry {

namespace {

constexpr const char* kConfigHomeVariable = "XDG_CONFIG_HOME";
constexpr const char* kHomeVariable = "HOME";
constexpr const char* kDefaultConfigFolder = ".config";
constexpr const char* kProgramFolder = "vantel";
constexpr const char* kFileName = "registry.reg";

std::optional<std::filesystem::path> absoluteFolderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path folder(value);
    // An empty variable makes an empty path, which is not absolute, so it is refused here together
    // with relative ones.
    if (!folder.is_absolute()) {
        return std::nullopt;
    }
    return folder;
}

std::optional<std::filesystem::path> configHome() {
    if (auto folder = absoluteFolderFrom(kConfigHomeVariable)) {
        return folder;
    }
    if (auto home = absoluteFolderFrom(kHomeVariable)) {
        // With HOME set to /home/user this gives /home/user/.config.
        return *home / kDefaultConfigFolder;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> registryFilePath() {
    const auto folder = configHome();
    if (!folder) {
        return std::nullopt;
    }
    return *folder / kProgramFolder / kFileName;
}

} // namespace registry
