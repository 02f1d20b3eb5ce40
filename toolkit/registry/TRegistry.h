#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace registry {
struct RegistryValue;
}

// What opening a key, or a write, found wrong with the settings file, so that the program can
// tell the user.
struct TRegistryFileTrouble {
    enum class Cause {
        Damaged,  // not in the format, or not a file that can be read or replaced
        TooLarge, // over the size limit
        // Another copy of the program held the file past the bounded wait, saving: the file was
        // read as it was then, each value whole, but perhaps not every value of that save.
        ReadWhileSaving,
    };
    // The name (without its folder) that the file was kept under beside it; empty when the file
    // could not be used and was left as it is.
    std::string keptAs;
    Cause cause = Cause::Damaged;
    bool operator==(const TRegistryFileTrouble&) const = default;
};

// The current user's registry (HKEY_CURRENT_USER): on Windows the registry itself, elsewhere kept
// in a per-user file. One key at a time is open; reads come from the key as it was when opened or
// last written, and every write is stored at once (on disk atomically, keeping whatever else the
// file holds). From the first write until the key closes the object holds the settings' lock (the
// file's lock, or a named mutex of the user's on Windows), so that the writes of one object land
// together and no other copy's write lands between them; opening reads under the same lock, so
// that it waits for the writes of another copy in progress and never sees them half done. Key and
// value names compare without regard to case. Failures to read or store a value raise
// ERegistryException.
class TRegistry {
public:
    TRegistry();
    ~TRegistry();

    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // Opens the key; a path beginning with "\" is taken from the root, any other from the open
    // key. With canCreate a missing key is created and stored at once. False, and no key open,
    // on failure: among others when the file exists but cannot be read.
    bool OpenKey(const std::string& key, bool canCreate);
    // Set by OpenKey when the settings file was there but could not be used as it was, or was
    // read while another copy went on saving past the lock's wait; and by a write that found the
    // file damaged meanwhile and set it aside. The Windows registry has no file to damage: there
    // only the wait can run out.
    const std::optional<TRegistryFileTrouble>& FileTrouble() const { return fileTrouble_; }

    // True for a value of any type and size; false for every name when no key is open.
    bool ValueExists(const std::string& name) const;

    // The value as a REG_DWORD (fewer than 4 data bytes read little-endian). Raises "Failed to
    // get data for '<name>'" when there is no such value or its data exceed 4 bytes, and
    // "Invalid data type for '<name>'" when it is of another type.
    std::int32_t ReadInteger(const std::string& name) const;
    bool ReadBool(const std::string& name) const;

    // Stores a 4-byte REG_DWORD in place of any value of that name, whatever its type. Raises
    // "Failed to set data for '<name>'" when no key is open or the store fails (FileTooLarge()
    // when the file would pass its size limit); values stored before stay stored.
    void WriteInteger(const std::string& name, std::int32_t value);
    void WriteBool(const std::string& name, bool value);

    // Removes the value from the key and the file; false when there was none or the store
    // failed, and the file is then as it was.
    bool DeleteValue(const std::string& name);

    // Runs `change` with the file locked and the open key read afresh from it, so that no other
    // copy of the program can store a value between what `change` reads and what it writes; its
    // writes are stored together, in one replacement, when it returns. When `change` throws,
    // none of them is stored and its error goes on. Raises "Failed to set data for '<key>'"
    // when the file cannot be locked or stored. With no key open, `change` runs as it would
    // outside, its reads and writes failing as they do then.
    void UpdateKey(const std::function<void()>& change);

private:
    // The open key as the settings store keeps it, and the lock it holds: each store defines it.
    struct OpenedKey;

    // The open key's value of that name as reads see it now; nothing when there is none or no
    // key is open.
    const registry::RegistryValue* storedValue(const std::string& name) const;

    std::unique_ptr<OpenedKey> openKey_;
    std::optional<TRegistryFileTrouble> fileTrouble_;
};
