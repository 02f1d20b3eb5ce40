#include "toolkit/registry/TRegistry.h"

#include "toolkit/registry/ERegistryException.h"
#include "toolkit/registry/KeyPath.h"
#include "toolkit/registry/RegistryErrors.h"
#include "toolkit/registry/RegistryKey.h"
#include "toolkit/registry/RegistryValue.h"
#include "toolkit/registry/UpdateScope.h"
#include "toolkit/registry/win32/KeyHandle.h"
#include "toolkit/registry/win32/SettingsLock.h"

#include <exception>
#include <system_error>
#include <utility>
#include <vector>

namespace {

using registry::KeyHandle;
using registry::RegistryKey;
using registry::RegistryValue;
using registry::SettingsLock;

// Takes the lock for reading: false when another copy held it past the wait, so that the key is
// read as it is. A lock that cannot be made at all is no reason not to read.
bool waitForWriters(std::optional<SettingsLock>& held) {
    try {
        held.emplace();
        return true;
    } catch (const std::system_error& error) {
        return error.code() != std::errc::timed_out;
    }
}

// One change of an update: the value as it is to be, or its name alone when it goes.
struct ValueChange {
    std::string name;
    const RegistryValue* value = nullptr;
};

// What turns the key as it was into the key as it is to be.
std::vector<ValueChange> changesBetween(const RegistryKey& before, const RegistryKey& after) {
    std::vector<ValueChange> changes;
    for (const RegistryValue& value : before.values()) {
        if (after.findValue(value.name) == nullptr) {
            changes.push_back({value.name, nullptr});
        }
    }
    for (const RegistryValue& value : after.values()) {
        const RegistryValue* old = before.findValue(value.name);
        if (old == nullptr || old->type != value.type || old->data != value.data) {
            changes.push_back({value.name, &value});
        }
    }
    return changes;
}

void apply(const KeyHandle& key, const ValueChange& change) {
    if (change.value) {
        key.set(*change.value);
    } else {
        key.remove(change.name);
    }
}

// The registry stores one value at a time: when one of them fails, those stored before it are
// put back as they were, so that the update lands whole or not at all.
void storeTogether(const KeyHandle& key, const RegistryKey& before, const RegistryKey& after) {
    const std::vector<ValueChange> changes = changesBetween(before, after);
    for (std::size_t stored = 0; stored < changes.size(); ++stored) {
        try {
            apply(key, changes[stored]);
        } catch (const std::exception&) {
            for (std::size_t undone = 0; undone < stored; ++undone) {
                const std::string& name = changes[undone].name;
                apply(key, {name, before.findValue(name)});
            }
            throw;
        }
    }
}

} // namespace

struct TRegistry::OpenedKey {
    KeyHandle handle;
    std::string path;
    // The key as opened or last written.
    RegistryKey values;
    // While UpdateKey runs: the key read under the lock, which reads and writes then use.
    RegistryKey* updating = nullptr;
    // Held from the first write until the key closes.
    std::optional<SettingsLock> lock;

    const RegistryKey& current() const { return updating ? *updating : values; }
    // The key read afresh under the lock, held from then on.
    void lockAndReread() {
        if (!lock) {
            lock.emplace();
        }
        values = handle.values(path);
    }
};

TRegistry::TRegistry() = default;

TRegistry::~TRegistry() = default;

// Creates no key when another copy held the lock past the wait: that copy may be creating it.
bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    const std::string path = registry::absoluteKeyPath(key, openKey_ ? &openKey_->path : nullptr);
    openKey_.reset();
    fileTrouble_.reset();
    if (!registry::isValidKeyPath(path)) {
        return false;
    }
    std::optional<SettingsLock> held;
    if (!waitForWriters(held)) {
        fileTrouble_ = TRegistryFileTrouble{{}, TRegistryFileTrouble::Cause::ReadWhileSaving};
        canCreate = false;
    }
    try {
        std::optional<KeyHandle> handle = KeyHandle::open(path, canCreate);
        if (!handle) {
            return false;
        }
        RegistryKey values = handle->values(path);
        openKey_ = std::make_unique<OpenedKey>(std::move(*handle), path, std::move(values));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

const RegistryValue* TRegistry::storedValue(const std::string& name) const {
    return openKey_ ? openKey_->current().findValue(name) : nullptr;
}

void TRegistry::WriteInteger(const std::string& name, std::int32_t value) {
    if (!openKey_) {
        throw registry::failedToSet(name);
    }
    const RegistryValue stored = registry::dwordValue(name, static_cast<std::uint32_t>(value));
    if (openKey_->updating) {
        openKey_->updating->setValue(stored);
        return;
    }
    try {
        openKey_->lockAndReread();
        openKey_->handle.set(stored);
        openKey_->values.setValue(stored);
    } catch (const std::exception&) {
        throw registry::failedToSet(name);
    }
}

bool TRegistry::DeleteValue(const std::string& name) {
    if (!ValueExists(name)) {
        return false;
    }
    if (openKey_->updating) {
        return openKey_->updating->removeValue(name);
    }
    try {
        openKey_->lockAndReread();
        const bool deleted = openKey_->handle.remove(name);
        openKey_->values.removeValue(name);
        return deleted;
    } catch (const std::exception&) {
        return false;
    }
}

void TRegistry::UpdateKey(const std::function<void()>& change) {
    if (!openKey_) {
        change();
        return;
    }
    OpenedKey& key = *openKey_;
    try {
        key.lockAndReread();
        RegistryKey updated = key.values;
        {
            const registry::UpdateScope scope(key.updating, updated);
            change();
        }
        storeTogether(key.handle, key.values, updated);
        key.values = std::move(updated);
    } catch (const ERegistryException&) {
        throw;
    } catch (const std::exception&) {
        throw registry::failedToSet(key.path);
    }
}
