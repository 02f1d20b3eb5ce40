#include "PrivateSettings.h"
#include "toolkit/registry/win32/UserRoot.h"

#include <string>
#include <windows.h>

namespace {

// Below the user's own key, one for each test program that runs (ctest runs them at once).
std::string freshRoot() {
    return "Software\\Vantel Tests\\window-" + std::to_string(GetCurrentProcessId());
}

void deleteTree(const std::string& path) {
    RegDeleteTreeA(HKEY_CURRENT_USER, path.c_str());
}

// The root stands for HKEY_CURRENT_USER, which is always there.
void makeKey(const std::string& path) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) == ERROR_SUCCESS) {
        RegCloseKey(key);
    }
}

} // namespace

struct PrivateSettings::Place {
    std::string root = freshRoot();
};

PrivateSettings::PrivateSettings() : place_(std::make_unique<Place>()) {
    deleteTree(place_->root);
    makeKey(place_->root);
    registry::setUserRoot(place_->root);
}

PrivateSettings::~PrivateSettings() {
    registry::setUserRoot({});
    deleteTree(place_->root);
}

std::filesystem::path PrivateSettings::registryFile() const {
    return {};
}
