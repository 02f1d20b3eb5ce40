#include "toolkit/registry/RegistryFile.h"

#include "toolkit/registry/AtomicReplace.h"
#include "toolkit/registry/BackupFile.h"
#include "toolkit/registry/FileLock.h"
#include "toolkit/registry/FileReader.h"
#include "toolkit/registry/PrivateFolders.h"
#include "toolkit/registry/RegFileParser.h"
#include "toolkit/registry/RegFileWriter.h"
#include "toolkit/registry/SymlinkTarget.h"

#include <chrono>
#include <iostream>
#include <stdexcept>
#include <utility>

namespace registry {

namespace {

constexpr std::size_t kMaxFileBytes = 1024 * 1024;
// Long enough for another copy's few commits, short enough that a stuck holder is reported.
constexpr auto kLockTimeout = std::chrono::seconds(2);
constexpr std::string_view kLockSuffix = ".lock";

} // namespace

RegistryFile::RegistryFile(std::filesystem::path file) : file_(std::move(file)) {}

RegistryFile::Snapshot RegistryFile::read() const {
    ReadOutcome outcome = readFileUpTo(file_, kMaxFileBytes);
    switch (outcome.status) {
    case ReadStatus::Missing:
        return {State::Missing, {}};
    case ReadStatus::Unreadable:
        return {State::Unreadable, {}};
    case ReadStatus::TooLarge:
        return {State::Unparseable, {}};
    case ReadStatus::Read:
        break;
    }
    auto document = parseRegFile(outcome.bytes);
    if (!document) {
        return {State::Unparseable, {}};
    }
    return {State::Parsed, std::move(*document)};
}

RegistryDocument RegistryFile::commit(const Change& change) const {
    createPrivateFolders(file_.parent_path());
    const FileLock lock(file_.string() + std::string(kLockSuffix),
                        std::chrono::duration_cast<std::chrono::milliseconds>(kLockTimeout));
    Snapshot current = startingPointForCommit();
    if (change(current.document)) {
        replaceAtomically(symlinkTarget(file_), writeRegFile(current.document));
    }
    return std::move(current.document);
}

RegistryFile::Snapshot RegistryFile::startingPointForCommit() const {
    Snapshot current = read();
    if (current.state == State::Unreadable) {
        throw std::runtime_error("the registry file cannot be read");
    }
    if (current.state == State::Unparseable) {
        backUpUnparseable();
    }
    return current;
}

void RegistryFile::backUpUnparseable() const {
    const std::filesystem::path original = symlinkTarget(file_);
    const std::filesystem::path backup = moveToBackup(original);
    std::cerr << original.string() << ": not a registry file; kept as " << backup.string()
              << ", starting empty\n";
}

} // namespace registry
