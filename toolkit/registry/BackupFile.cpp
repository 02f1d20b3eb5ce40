/*
 * Probes backup names in rising order until one is free, then renames the file to it; counting
 * starts at 0, which stands for the name without a number.
 */
#include "toolkit/registry/BackupFile.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace registry {

namespace {

constexpr std::string_view kBackupSuffix = ".bak";

std::filesystem::path backupName(const std::filesystem::path& file, int number) {
    std::string name = file.string() + std::string(kBackupSuffix);
    if (number > 0) {
        name += '.' + std::to_string(number);
    }
    return name;
}

// Looks at the link itself, so a symlink that points nowhere still counts as taken; rename() would
// replace it.
bool isTaken(const std::filesystem::path& path) {
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

} // namespace

std::filesystem::path moveToBackup(const std::filesystem::path& file) {
    int number = 0;
    while (isTaken(backupName(file, number))) {
        ++number;
    }
    const std::filesystem::path backup = backupName(file, number);
    if (std::rename(file.c_str(), backup.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category(), "rename to backup");
    }
    return backup;
}

} // namespace registry
