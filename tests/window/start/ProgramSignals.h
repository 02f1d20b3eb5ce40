#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

// Waiting on the program from outside, as a desktop session or a user's shell would.

// Whether the process has a handler for the signal, from its status in /proc.
bool catches(pid_t pid, int signal);
// Sends the signal once the program watches for it (or after a minute, when it never does).
void signalOnceWatched(pid_t pid, int signal);

std::string contentsOf(const std::filesystem::path& file);

// A fresh folder below the system's temporary folder, removed with everything in it when the
// object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
