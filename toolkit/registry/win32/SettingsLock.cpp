/*
 * Serialises access to the settings through a named mutex: the constructor creates or opens it and
 * waits, and the destructor gives it back. The wait is shared by all locks and read at each
 * construction.
 */
#include "toolkit/registry/win32/SettingsLock.h"

#include "toolkit/registry/win32/UserRoot.h"

#include <system_error>
#include <utility>
#include <windows.h>

namespace registry {

namespace {

// As long as the settings file's lock waits on other systems.
std::chrono::milliseconds lockWait = std::chrono::seconds(5);

[[noreturn]] void fail(DWORD error, const char* what) {
    throw std::system_error(static_cast<int>(error), std::system_category(), what);
}

} // namespace

SettingsLock::SettingsLock() : mutex_(CreateMutexW(nullptr, FALSE, settingsMutexName().c_str())) {
    if (mutex_ == nullptr) {
        fail(GetLastError(), "create the settings mutex");
    }
    switch (WaitForSingleObject(mutex_, static_cast<DWORD>(lockWait.count()))) {
    case WAIT_OBJECT_0:
    // An abandoned mutex now belongs to this thread, just as after a normal wait.
    case WAIT_ABANDONED:
        return;
    case WAIT_TIMEOUT:
        // The destructor does not run when the constructor throws, so the handle is closed here.
        CloseHandle(mutex_);
        throw std::system_error(std::make_error_code(std::errc::timed_out), "settings mutex");
    default: {
        // Read before CloseHandle, which could overwrite the error.
        const DWORD error = GetLastError();
        CloseHandle(mutex_);
        fail(error, "wait for the settings mutex");
    }
    }
}

SettingsLock::~SettingsLock() {
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
}

std::chrono::milliseconds SettingsLock::setWait(std::chrono::milliseconds wait) {
    return std::exchange(lockWait, wait);
}

} // namespace registry
