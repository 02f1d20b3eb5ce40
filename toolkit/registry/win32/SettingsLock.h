#pragma once

#include <chrono>

namespace registry {

// The settings' lock on Windows, where there is no file to lock: the named mutex of
// settingsMutexName(), owned for the object's lifetime by the thread that made it, which must be
// the one that lets it go. Waits at most the bounded wait for another holder, then throws
// std::system_error with std::errc::timed_out (any other failure throws as well). A holder that
// ended without letting go leaves the mutex free to take. A thread that holds it already takes
// it again at once.
class SettingsLock {
public:
    SettingsLock();
    ~SettingsLock();

    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    // Sets how long a lock waits, as RegistryFile::setLockWait does for the settings file, and
    // returns the wait set before (5 s unless set).
    static std::chrono::milliseconds setWait(std::chrono::milliseconds wait);

private:
    void* mutex_; // a HANDLE
};

} // namespace registry
