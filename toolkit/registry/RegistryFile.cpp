#include "toolkit/registry/RegistryFile.h"

#include "toolkit/registry/AtomicReplace.h"
#include "toolkit/registry/BackupFile.h"
#include "toolkit/registry/FileReader.h"
#include "toolkit/registry/PrivateFolders.h"
#include "toolkit/registry/RegFileParser.h"
#include "toolkit/registry/RegFileWriter.h"
#include "toolkit/registry/SymlinkTarget.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace registry {

namespace {

constexpr std::size_t kMaxFileBytes = 1024 * 1024;
// Long enough for the closes of several other copies, each a few commits flushed to a busy disk
// under the lock it holds throughout, short enough that a stuck holder is reported.
std::chrono::milliseconds lockWait = std::chrono::seconds(5);
constexpr std::string_view kLockSuffix = ".lock";

// Sets the damaged file aside only once its replacement is written, and puts it back when the
// replacement cannot take its place, so that a failed commit leaves the file as it was.
std::filesystem::path replaceSettingAside(const std::filesystem::path& target,
                                          AtomicReplacement& replacement, bool tooLarge) {
    const std::filesystem::path backup = moveToBackup(target);
    try {
        replacement.commit();
    } catch (...) {
        std::rename(backup.c_str(), target.c_str());
        throw;
    }
    std::cerr << target.string()
              << (tooLarge ? ": larger than 1 MiB; kept as " : ": not a registry file; kept as ")
              << backup.string() << ", starting empty\n";
    return backup;
}

std::optional<RegistryFile::Stamp> stampOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        return std::nullopt;
    }
    constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
    return RegistryFile::Stamp{info.st_dev, info.st_ino, info.st_size,
                               info.st_ctim.tv_sec * kNanosecondsPerSecond + info.st_ctim.tv_nsec};
}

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
        return {State::TooLarge, {}};
    case ReadStatus::Read:
        break;
    }
    auto document = parseRegFile(outcome.bytes);
    if (!document) {
        return {State::Unparseable, {}};
    }
    return {State::Parsed, std::move(*document)};
}

FileLock RegistryFile::lock() const {
    createPrivateFolders(file_.parent_path());
    return FileLock(file_.string() + std::string(kLockSuffix), lockWait);
}

// Every commit makes the lock file before it writes, so without one no commit is under way; a
// read makes none, so that opening an unusable file leaves the folder as it was.
RegistryFile::ReadLock RegistryFile::lockForReading() const {
    const std::filesystem::path lockFile = file_.string() + std::string(kLockSuffix);
    if (FileLock::heldHere(lockFile)) {
        return {}; // this thread's own writes, each whole, and none going on while it reads
    }
    try {
        return {FileLock(lockFile, lockWait, false), false};
    } catch (const std::system_error& error) {
        return {std::nullopt, error.code() == std::errc::timed_out};
    }
}

std::chrono::milliseconds RegistryFile::setLockWait(std::chrono::milliseconds wait) {
    return std::exchange(lockWait, wait);
}

RegistryFile::Committed RegistryFile::commit(const FileLock&, const Change& change,
                                             const Known* last) const {
    const std::filesystem::path target = symlinkTarget(file_);
    removeLeftoverTemporaries(target);
    Snapshot current =
        last && stampOf(target) == last->stamp ? Snapshot{State::Parsed, last->document} : read();
    if (current.state == State::Unreadable) {
        throw std::runtime_error("the registry file cannot be read");
    }
    const bool tooLarge = current.state == State::TooLarge;
    const bool setAside = tooLarge || current.state == State::Unparseable;
    if (setAside && !maySetAside(target)) {
        throw std::runtime_error("a damaged registry file outside the settings folder");
    }
    Committed committed{std::move(current.document), std::nullopt, std::nullopt, current.state};
    if (!change(committed.document)) {
        committed.stamp = stampOf(target);
        return committed;
    }
    const std::string bytes = writeRegFile(committed.document);
    if (bytes.size() > kMaxFileBytes) {
        throw WouldBeTooLarge();
    }
    AtomicReplacement replacement(target, bytes);
    if (setAside) {
        committed.backup = replaceSettingAside(target, replacement, tooLarge);
    } else {
        replacement.commit();
    }
    committed.stamp = stampOf(target);
    return committed;
}

// The user's own settings folder, not a file that a symlink there points to elsewhere.
bool RegistryFile::maySetAside(const std::filesystem::path& target) const {
    std::error_code error;
    return std::filesystem::equivalent(target.parent_path(), file_.parent_path(), error);
}

} // namespace registry
