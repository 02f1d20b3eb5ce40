#include "toolkit/registry/RegistryDocument.h"

#include "toolkit/registry/CaseInsensitive.h"

#include <algorithm>
#include <utility>

namespace registry {

namespace {

bool liesBelow(std::string_view path, std::string_view ancestor) {
    if (ancestor.empty()) {
        return true;
    }
    return path.size() > ancestor.size() && startsWithIgnoringCase(path, ancestor) &&
           path[ancestor.size()] == RegistryDocument::kPathSeparator;
}

template <typename Keys> auto findListedKey(Keys& keys, std::string_view path) {
    return std::ranges::find_if(
        keys, [path](const RegistryKey& key) { return equalIgnoringCase(key.path, path); });
}

template <typename Values> auto findNamedValue(Values& values, std::string_view name) {
    return std::ranges::find_if(
        values, [name](const RegistryValue& value) { return equalIgnoringCase(value.name, name); });
}

} // namespace

bool RegistryDocument::hasKey(std::string_view path) const {
    if (path.empty()) {
        return true; // the root key is always there
    }
    return std::ranges::any_of(keys_, [path](const RegistryKey& key) {
        return equalIgnoringCase(key.path, path) || liesBelow(key.path, path);
    });
}

const RegistryKey* RegistryDocument::findKey(std::string_view path) const {
    const auto key = findListedKey(keys_, path);
    return key == keys_.end() ? nullptr : &*key;
}

bool RegistryDocument::createKey(std::string_view path) {
    if (hasKey(path)) {
        return false;
    }
    listKey(path);
    markChanged(path);
    return true;
}

void RegistryDocument::listKey(std::string_view path) {
    listedKey(path);
}

void RegistryDocument::removeKey(std::string_view path) {
    std::erase_if(keys_, [path](const RegistryKey& key) {
        return equalIgnoringCase(key.path, path) || liesBelow(key.path, path);
    });
}

const RegistryValue* RegistryDocument::findValue(std::string_view keyPath,
                                                 std::string_view name) const {
    const auto key = findListedKey(keys_, keyPath);
    if (key == keys_.end()) {
        return nullptr;
    }
    const auto value = findNamedValue(key->values, name);
    return value == key->values.end() ? nullptr : &*value;
}

void RegistryDocument::setValue(std::string_view keyPath, RegistryValue value) {
    markChanged(keyPath);
    auto& values = listedKey(keyPath).values;
    const auto stored = findNamedValue(values, value.name);
    if (stored == values.end()) {
        values.push_back(std::move(value));
        return;
    }
    stored->type = value.type;
    stored->data = std::move(value.data);
}

void RegistryDocument::removeValue(std::string_view keyPath, std::string_view name) {
    const auto key = findListedKey(keys_, keyPath);
    if (key != keys_.end()) {
        std::erase_if(key->values, [name](const RegistryValue& value) {
            return equalIgnoringCase(value.name, name);
        });
    }
}

bool RegistryDocument::deleteValue(std::string_view keyPath, std::string_view name) {
    if (findValue(keyPath, name) == nullptr) {
        return false;
    }
    markChanged(keyPath);
    removeValue(keyPath, name);
    return true;
}

void RegistryDocument::setReadLayout(RegFileLayout layout) {
    layout_ = std::move(layout);
    changedKeys_.clear();
}

bool RegistryDocument::isValidKeyPath(std::string_view path) {
    if (path.empty()) {
        return true;
    }
    return path.front() != kPathSeparator && path.back() != kPathSeparator &&
           path.find("\\\\") == std::string_view::npos &&
           path.find_first_of("\r\n") == std::string_view::npos;
}

RegistryKey& RegistryDocument::listedKey(std::string_view path) {
    const auto key = findListedKey(keys_, path);
    if (key != keys_.end()) {
        return *key;
    }
    return keys_.emplace_back(RegistryKey{std::string(path), {}});
}

void RegistryDocument::markChanged(std::string_view path) {
    if (std::ranges::none_of(changedKeys_, [path](const std::string& key) {
            return equalIgnoringCase(key, path);
        })) {
        changedKeys_.emplace_back(path);
    }
}

} // namespace registry
