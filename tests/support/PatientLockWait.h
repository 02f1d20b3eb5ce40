#pragma once

#include "toolkit/registry/RegistryFile.h"

#include <chrono>

// While it lives, every lock of the settings file waits as long as a loaded machine may need,
// instead of the program's bounded wait: copies writing at once each wait behind the others'
// commits, all flushed to a busy disk, and a lock taken by polling may lose the race for a
// while. Only a lost or mixed value fails the tests that use it. Give a wait inside the test's
// own time limit, so that a holder that never lets go is still reported.
class PatientLockWait {
public:
    explicit PatientLockWait(std::chrono::milliseconds wait)
        : programsWait_(registry::RegistryFile::setLockWait(wait)) {}
    ~PatientLockWait() { registry::RegistryFile::setLockWait(programsWait_); }
    PatientLockWait(const PatientLockWait&) = delete;
    PatientLockWait& operator=(const PatientLockWait&) = delete;

private:
    std::chrono::milliseconds programsWait_;
};
