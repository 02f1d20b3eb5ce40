#pragma once

#include <filesystem>
#include <memory>

// Settings of the test's own while the object lives, so that tests running at once never meet
// and the user's own settings stay untouched: a fresh settings folder where the store keeps a
// file, a fresh key standing for HKEY_CURRENT_USER on Windows. Everything in them goes with it.
class PrivateSettings {
public:
    PrivateSettings();
    ~PrivateSettings();
    PrivateSettings(const PrivateSettings&) = delete;
    PrivateSettings& operator=(const PrivateSettings&) = delete;

    // The settings file's place; Windows keeps the settings in its registry and has none.
    std::filesystem::path registryFile() const;

private:
    struct Place;
    std::unique_ptr<Place> place_;
};
