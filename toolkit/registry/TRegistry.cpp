#include "toolkit/registry/TRegistry.h"

#include "toolkit/registry/ERegistryException.h"
#include "toolkit/registry/KeyPath.h"
#include "toolkit/registry/RegistryErrors.h"
#include "toolkit/registry/RegistryFile.h"
#include "toolkit/registry/RegistryFilePath.h"
#include "toolkit/registry/RegistryValue.h"
#include "toolkit/registry/UpdateScope.h"

#include <exception>
#include <optional>
#include <utility>

namespace {

using registry::RegistryDocument;
using registry::RegistryFile;
using State = registry::RegistryFile::State;

bool mustBeSetAside(State state) {
    return state == State::Unparseable || state == State::TooLarge;
}

// Opening takes the lock only when it must change the file: to create the key, or to move an
// unusable file out of the way.
bool needsCommit(const RegistryFile::Snapshot& snapshot, const std::string& path, bool canCreate) {
    return mustBeSetAside(snapshot.state) ||
           (canCreate && snapshot.state != State::Unreadable && !snapshot.document.hasKey(path));
}

// The file as opening found it, and what the user is to be told about it.
struct Opened {
    std::optional<RegistryDocument> document;
    std::optional<TRegistryFileTrouble> trouble;
};

const TRegistryFileTrouble kLeftAlone{};

std::optional<TRegistryFileTrouble> troubleOf(const RegistryFile::Committed& committed) {
    if (!committed.backup) {
        return std::nullopt;
    }
    return TRegistryFileTrouble{committed.backup->filename().string(),
                                committed.found == State::TooLarge
                                    ? TRegistryFileTrouble::Cause::TooLarge
                                    : TRegistryFileTrouble::Cause::Damaged};
}

// A commit's trouble is told in place of what opening found; one without trouble leaves that.
void keepTrouble(std::optional<TRegistryFileTrouble>& told,
                 std::optional<TRegistryFileTrouble> found) {
    if (found) {
        told = std::move(found);
    }
}

Opened committedKey(const RegistryFile& file, std::optional<registry::FileLock>& lock, State found,
                    const std::string& path, bool canCreate) {
    try {
        if (!lock) {
            lock.emplace(file.lock());
        }
        RegistryFile::Committed committed =
            file.commit(*lock, [&path, canCreate](RegistryDocument& document) {
                return canCreate && document.createKey(path);
            });
        return {std::move(committed.document), troubleOf(committed)};
    } catch (const std::exception&) {
        return {std::nullopt, mustBeSetAside(found) ? std::optional(kLeftAlone) : std::nullopt};
    }
}

// The other copy's save went on past the wait: the file is used as it is, and nothing is written.
Opened readWhileSaving(RegistryFile::Snapshot snapshot) {
    Opened opened{std::nullopt,
                  TRegistryFileTrouble{{}, TRegistryFileTrouble::Cause::ReadWhileSaving}};
    if (snapshot.state == State::Parsed) {
        opened.document = std::move(snapshot.document);
    }
    return opened;
}

// Reads under the lock, so that another copy's close in progress is read once it is done.
Opened openedKey(const RegistryFile& file, const std::string& path, bool canCreate) {
    RegistryFile::ReadLock held = file.lockForReading();
    RegistryFile::Snapshot snapshot = file.read();
    if (held.timedOut) {
        return readWhileSaving(std::move(snapshot));
    }
    if (needsCommit(snapshot, path, canCreate)) {
        return committedKey(file, held.lock, snapshot.state, path, canCreate);
    }
    if (snapshot.state == State::Unreadable) {
        return {std::nullopt, kLeftAlone};
    }
    if (snapshot.state != State::Parsed) {
        return {};
    }
    return {std::move(snapshot.document), std::nullopt};
}

} // namespace

struct TRegistry::OpenedKey {
    RegistryFile file;
    std::string path;
    RegistryDocument document;
    // While UpdateKey runs: the document read under the lock, which reads and writes then use.
    RegistryDocument* updating = nullptr;
    bool updated = false;
    // Held from the first write until the key closes.
    std::optional<registry::FileLock> lock;
    // What identifies the file that the last commit under that lock left, which `document` holds.
    std::optional<RegistryFile::Stamp> committedStamp;

    const RegistryDocument& current() const { return updating ? *updating : document; }
    // Commits the change to the file under the lock held from then on, and keeps the document
    // as committed; returns what the commit found wrong with the file.
    std::optional<TRegistryFileTrouble> commit(const RegistryFile::Change& change);
};

// The key's commits after its first hold the lock since the one before, and start from what it
// left.
std::optional<TRegistryFileTrouble>
TRegistry::OpenedKey::commit(const RegistryFile::Change& change) {
    if (!lock) {
        lock = file.lock();
    }
    const std::optional<RegistryFile::Known> last =
        committedStamp ? std::optional<RegistryFile::Known>({document, *committedStamp})
                       : std::nullopt;
    RegistryFile::Committed committed = file.commit(*lock, change, last ? &*last : nullptr);
    document = std::move(committed.document);
    committedStamp = committed.stamp;
    return troubleOf(committed);
}

TRegistry::TRegistry() = default;

TRegistry::~TRegistry() = default;

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    const std::string path = registry::absoluteKeyPath(key, openKey_ ? &openKey_->path : nullptr);
    openKey_.reset();
    fileTrouble_.reset();
    const auto fileName = registry::registryFilePath();
    if (!fileName || !registry::isValidKeyPath(path)) {
        return false;
    }
    RegistryFile file(*fileName);
    Opened opened = openedKey(file, path, canCreate);
    fileTrouble_ = std::move(opened.trouble);
    if (!opened.document || !opened.document->hasKey(path)) {
        return false;
    }
    openKey_ = std::make_unique<OpenedKey>(std::move(file), path, std::move(*opened.document));
    return true;
}

const registry::RegistryValue* TRegistry::storedValue(const std::string& name) const {
    return openKey_ ? openKey_->current().findValue(openKey_->path, name) : nullptr;
}

void TRegistry::WriteInteger(const std::string& name, std::int32_t value) {
    if (!openKey_) {
        throw registry::failedToSet(name);
    }
    const std::string& path = openKey_->path;
    const registry::RegistryValue stored =
        registry::dwordValue(name, static_cast<std::uint32_t>(value));
    if (openKey_->updating) {
        openKey_->updating->setValue(path, stored);
        openKey_->updated = true;
        return;
    }
    try {
        keepTrouble(fileTrouble_, openKey_->commit([&](RegistryDocument& document) {
            document.setValue(path, stored);
            return true;
        }));
    } catch (const registry::WouldBeTooLarge&) {
        throw registry::failedToSet(name, true);
    } catch (const std::exception&) {
        throw registry::failedToSet(name);
    }
}

void TRegistry::UpdateKey(const std::function<void()>& change) {
    if (!openKey_) {
        change();
        return;
    }
    OpenedKey& key = *openKey_;
    try {
        keepTrouble(fileTrouble_, openKey_->commit([&key, &change](RegistryDocument& document) {
            key.updated = false;
            const registry::UpdateScope scope(key.updating, document);
            change();
            return key.updated;
        }));
    } catch (const ERegistryException&) {
        throw;
    } catch (const registry::WouldBeTooLarge&) {
        throw registry::failedToSet(key.path, true);
    } catch (const std::exception&) {
        throw registry::failedToSet(key.path);
    }
}

bool TRegistry::DeleteValue(const std::string& name) {
    if (!ValueExists(name)) {
        return false;
    }
    const std::string& path = openKey_->path;
    if (openKey_->updating) {
        openKey_->updating->deleteValue(path, name);
        openKey_->updated = true;
        return true;
    }
    bool deleted = false;
    try {
        keepTrouble(fileTrouble_, openKey_->commit([&](RegistryDocument& document) {
            deleted = document.deleteValue(path, name);
            return deleted;
        }));
    } catch (const std::exception&) {
        return false;
    }
    return deleted;
}
