/*
 * Gives a test settings of its own by pointing XDG_CONFIG_HOME at a new temporary folder for as
 * long as the object lives.
 */
#include "SettingsHome.h"

#include <cstdlib>
#include <stdexcept>

namespace {

std::filesystem::path freshFolder() {
    // mkdtemp writes the chosen name over the six X's, so the pattern has to be a writable string
    // and is the folder's real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "vantel-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

SettingsHome::SettingsHome()
    : folder_(freshFolder()), previous_(environmentValue("XDG_CONFIG_HOME")) {
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
}

// An unset variable is unset again rather than left empty.
SettingsHome::~SettingsHome() {
    if (previous_) {
        setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::remove_all(folder_);
}

std::filesystem::path SettingsHome::registryFile() const {
    return folder_ / "vantel" / "registry.reg";
}
