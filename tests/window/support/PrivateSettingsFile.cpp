/*
 * Points XDG_CONFIG_HOME at a fresh folder for the object's life, then restores the old value and
 * deletes the folder. The variable belongs to the whole process, so objects that overlap must end
 * in reverse order.
 */
#include "PrivateSettings.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kConfigHome = "XDG_CONFIG_HOME";

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantel-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    // Copied, since a later setenv may invalidate getenv's pointer; an empty value stays distinct
    // from an unset one.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

// The settings folder moved to a fresh one; the one before comes back at the end.
struct PrivateSettings::Place {
    std::filesystem::path configHome = freshFolder();
    // Read while Place is built, before the constructor's body replaces the variable.
    std::optional<std::string> previousConfigHome = environmentValue(kConfigHome);
};

PrivateSettings::PrivateSettings() : place_(std::make_unique<Place>()) {
    setenv(kConfigHome, place_->configHome.c_str(), 1);
}

PrivateSettings::~PrivateSettings() {
    if (place_->previousConfigHome) {
        setenv(kConfigHome, place_->previousConfigHome->c_str(), 1);
    } else {
        unsetenv(kConfigHome);
    }
    std::filesystem::remove_all(place_->configHome);
}

// Builds the path only; neither the file nor its parent folder is created here.
std::filesystem::path PrivateSettings::registryFile() const {
    return place_->configHome / "vantel" / "registry.reg";
}
