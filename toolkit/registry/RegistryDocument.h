#pragma once

#include "toolkit/registry/KeyPath.h"
#include "toolkit/registry/RegFileLayout.h"
#include "toolkit/registry/RegistryKey.h"
#include "toolkit/registry/RegistryValue.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace registry {

// The whole content of the registry file: the keys below HKEY_CURRENT_USER as the file leaves
// them, the keys that changed since it was read, and the file's layout for writing it back. Keys
// and values keep the spelling they were first stored with, values their order too; lookups
// ignore case and are indexed, so that a file of many keys reads in time linear in its size.
class RegistryDocument {
public:
    static constexpr char kPathSeparator = kKeyPathSeparator;

    const RegistryKey* findKey(std::string_view path) const;

    // A key exists when it is listed or when a listed key lies below it.
    bool hasKey(std::string_view path) const;
    // Lists the key when it does not exist yet; true when the document changed.
    bool createKey(std::string_view path);
    // Lists the key as the file does, also when a key below it is listed already.
    void listKey(std::string_view path);
    // Removes the key and every key below it, as the file's key deletion does.
    void removeKey(std::string_view path);

    const RegistryValue* findValue(std::string_view keyPath, std::string_view name) const;
    // Replaces a value of that name in its place, whatever its type, or appends it.
    void setValue(std::string_view keyPath, RegistryValue value);
    // The same for a value as the file lists it, which is no change of its key.
    void listValue(std::string_view keyPath, RegistryValue value);
    void removeValue(std::string_view keyPath, std::string_view name);
    // Takes the value of that name out, as a change of its key; true when there was one.
    bool deleteValue(std::string_view keyPath, std::string_view name);

    // The keys that createKey, setValue and deleteValue changed, in the order of their first
    // change.
    const std::vector<std::string>& changedKeys() const { return changedKeys_; }
    // What the file was read as: reading ends with it, and with no key changed yet.
    void setReadLayout(RegFileLayout layout);
    const RegFileLayout& layout() const { return layout_; }

private:
    RegistryKey& listedKey(std::string_view path);
    void markChanged(std::string_view path);

    // By folded path: the keys below one lie together, right after it.
    std::map<std::string, RegistryKey, std::less<>> keys_;
    std::vector<std::string> changedKeys_;
    std::unordered_set<std::string> changedFolded_;
    RegFileLayout layout_;
};

} // namespace registry
