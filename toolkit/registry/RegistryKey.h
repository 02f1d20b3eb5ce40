#pragma once

#include "toolkit/registry/RegistryValue.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace registry {

// A key as the file lists it: its path below HKEY_CURRENT_USER and its values in file order,
// found by name, without regard to case, in constant time however many there are: a key of a few
// values is searched, one of more gets an index.
class RegistryKey {
public:
    explicit RegistryKey(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    const std::vector<RegistryValue>& values() const { return values_; }

    const RegistryValue* findValue(std::string_view name) const;
    // Replaces a value of that name in its place, whatever its type, or appends it; the name
    // keeps the spelling it was first stored with.
    void setValue(RegistryValue value);
    // False when there was no such value.
    bool removeValue(std::string_view name);

private:
    // Where a search of the values costs less than keeping an index of them.
    static constexpr std::size_t kIndexedFrom = 16;

    std::vector<RegistryValue>::const_iterator searched(std::string_view name) const;
    void index();

    std::string path_;
    std::vector<RegistryValue> values_;
    // Each value's place in values_, by its folded name; empty while the key has few values.
    std::unordered_map<std::string, std::size_t> places_;
};

} // namespace registry
