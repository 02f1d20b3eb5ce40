#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The settings of one test, apart from the user's and from those of tests running at once: a
// settings folder of its own on Linux, a registry key standing for the user's on Windows. They
// go with it.
class SettingsHome {
public:
    SettingsHome();
    ~SettingsHome();
    SettingsHome(const SettingsHome&) = delete;
    SettingsHome& operator=(const SettingsHome&) = delete;

    // The settings file that the program reads and writes (Linux only).
    std::filesystem::path registryFile() const;

private:
    std::filesystem::path folder_;
    std::optional<std::string> previous_;
};
