#include "toolkit/registry/TRegistry.h"

#include "toolkit/registry/ERegistryException.h"
#include "toolkit/registry/RegistryFile.h"
#include "toolkit/registry/RegistryFilePath.h"
#include "toolkit/registry/RegistryValue.h"

#include <exception>
#include <optional>
#include <string_view>
#include <utility>

namespace {

using registry::RegistryDocument;
using registry::RegistryFile;
using State = registry::RegistryFile::State;

constexpr std::string_view kInvalidType = "Invalid data type for '%s'";
constexpr std::string_view kFailedToGet = "Failed to get data for '%s'";
constexpr std::string_view kFailedToSet = "Failed to set data for '%s'";
constexpr std::string_view kNamePlaceholder = "%s";
constexpr std::size_t kIntegerBytes = sizeof(std::int32_t);

ERegistryException registryError(std::string_view pattern, const std::string& name,
                                 bool fileTooLarge = false) {
    std::string message(pattern);
    message.replace(message.find(kNamePlaceholder), kNamePlaceholder.size(), name);
    return ERegistryException(message, fileTooLarge);
}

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
};

TRegistry::TRegistry() = default;

TRegistry::~TRegistry() = default;

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    const std::string path = absoluteKeyPath(key);
    openKey_.reset();
    fileTrouble_.reset();
    const auto fileName = registry::registryFilePath();
    if (!fileName || !RegistryDocument::isValidKeyPath(path)) {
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

bool TRegistry::ValueExists(const std::string& name) const {
    const RegistryDocument* document = currentDocument();
    return document && document->findValue(openKey_->path, name) != nullptr;
}

std::int32_t TRegistry::ReadInteger(const std::string& name) const {
    const RegistryDocument* document = currentDocument();
    const registry::RegistryValue* value =
        document ? document->findValue(openKey_->path, name) : nullptr;
    if (value == nullptr || value->data.size() > kIntegerBytes) {
        throw registryError(kFailedToGet, name);
    }
    if (value->type != registry::kRegDword) {
        throw registryError(kInvalidType, name);
    }
    return static_cast<std::int32_t>(registry::littleEndianNumber(value->data));
}

bool TRegistry::ReadBool(const std::string& name) const {
    return ReadInteger(name) != 0;
}

void TRegistry::WriteInteger(const std::string& name, std::int32_t value) {
    if (!openKey_) {
        throw registryError(kFailedToSet, name);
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
        commitToKey([&](RegistryDocument& document) {
            document.setValue(path, stored);
            return true;
        });
    } catch (const registry::WouldBeTooLarge&) {
        throw registryError(kFailedToSet, name, true);
    } catch (const std::exception&) {
        throw registryError(kFailedToSet, name);
    }
}

void TRegistry::WriteBool(const std::string& name, bool value) {
    WriteInteger(name, value ? 1 : 0);
}

void TRegistry::UpdateKey(const std::function<void()>& change) {
    if (!openKey_) {
        change();
        return;
    }
    // Points the key's reads and writes at the document read under the lock while it lives.
    class UpdateScope {
    public:
        UpdateScope(OpenedKey& key, RegistryDocument& document) : key_(key) {
            key_.updating = &document;
            key_.updated = false;
        }
        ~UpdateScope() { key_.updating = nullptr; }
        UpdateScope(const UpdateScope&) = delete;
        UpdateScope& operator=(const UpdateScope&) = delete;

    private:
        OpenedKey& key_;
    };

    OpenedKey& key = *openKey_;
    try {
        commitToKey([&key, &change](RegistryDocument& document) {
            const UpdateScope scope(key, document);
            change();
            return key.updated;
        });
    } catch (const ERegistryException&) {
        throw;
    } catch (const registry::WouldBeTooLarge&) {
        throw registryError(kFailedToSet, key.path, true);
    } catch (const std::exception&) {
        throw registryError(kFailedToSet, key.path);
    }
}

const RegistryDocument* TRegistry::currentDocument() const {
    if (!openKey_) {
        return nullptr;
    }
    return openKey_->updating ? openKey_->updating : &openKey_->document;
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
        commitToKey([&](RegistryDocument& document) {
            deleted = document.deleteValue(path, name);
            return deleted;
        });
    } catch (const std::exception&) {
        return false;
    }
    return deleted;
}

std::string TRegistry::absoluteKeyPath(const std::string& key) const {
    if (key.starts_with(RegistryDocument::kPathSeparator)) {
        return key.substr(1);
    }
    if (!openKey_ || openKey_->path.empty()) {
        return key;
    }
    return openKey_->path + RegistryDocument::kPathSeparator + key;
}

// The key's commits after its first hold the lock since the one before, and start from what it
// left.
void TRegistry::commitToKey(const std::function<bool(RegistryDocument&)>& change) {
    if (!openKey_->lock) {
        openKey_->lock = openKey_->file.lock();
    }
    OpenedKey& key = *openKey_;
    const std::optional<RegistryFile::Known> last =
        key.committedStamp ? std::optional<RegistryFile::Known>({key.document, *key.committedStamp})
                           : std::nullopt;
    RegistryFile::Committed committed = key.file.commit(*key.lock, change, last ? &*last : nullptr);
    if (auto trouble = troubleOf(committed)) {
        fileTrouble_ = std::move(trouble);
    }
    key.document = std::move(committed.document);
    key.committedStamp = committed.stamp;
}
