/*
 * Keeps the keys in one ordered map under their case-folded paths, so that a lookup folds its
 * argument once and a subtree is a range found by its prefix. createKey, setValue and deleteValue
 * record the key as changed; the list and remove calls alter the same map without a record.
 * setReadLayout clears that record, so it belongs after the listing calls and before the first
 * edit.
 */
#include "toolkit/registry/RegistryDocument.h"

#include "toolkit/registry/CaseInsensitive.h"

#include <utility>

namespace registry {

namespace {

// The folded paths of the keys below `folded` begin so.
std::string belowPrefix(const std::string& folded) {
    // The closing separator keeps siblings out: a\b becomes a\b\, which begins a\b\c but not a\bc.
    return folded + RegistryDocument::kPathSeparator;
}

} // namespace

bool RegistryDocument::hasKey(std::string_view path) const {
    if (path.empty()) {
        return true; // the root key is always there
    }
    const std::string folded = foldedCase(path);
    if (keys_.contains(folded)) {
        return true;
    }
    const std::string prefix = belowPrefix(folded);
    // The first path not below the prefix decides: if it does not begin with the prefix, no later
    // one does.
    const auto below = keys_.lower_bound(prefix);
    return below != keys_.end() && below->first.starts_with(prefix);
}

const RegistryKey* RegistryDocument::findKey(std::string_view path) const {
    const auto key = keys_.find(foldedCase(path));
    return key == keys_.end() ? nullptr : &key->second;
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
    if (path.empty()) {
        keys_.clear();
        return;
    }
    const std::string folded = foldedCase(path);
    // Erased apart from the range, since a sibling such as "a-b" sorts between "a" and "a\c".
    keys_.erase(folded);
    const std::string prefix = belowPrefix(folded);
    auto end = keys_.lower_bound(prefix);
    while (end != keys_.end() && end->first.starts_with(prefix)) {
        ++end;
    }
    keys_.erase(keys_.lower_bound(prefix), end);
}

const RegistryValue* RegistryDocument::findValue(std::string_view keyPath,
                                                 std::string_view name) const {
    const RegistryKey* key = findKey(keyPath);
    return key ? key->findValue(name) : nullptr;
}

void RegistryDocument::setValue(std::string_view keyPath, RegistryValue value) {
    // Marks the key even when the new value equals the old one.
    markChanged(keyPath);
    listValue(keyPath, std::move(value));
}

void RegistryDocument::listValue(std::string_view keyPath, RegistryValue value) {
    listedKey(keyPath).setValue(std::move(value));
}

void RegistryDocument::removeValue(std::string_view keyPath, std::string_view name) {
    if (const auto key = keys_.find(foldedCase(keyPath)); key != keys_.end()) {
        key->second.removeValue(name);
    }
}

bool RegistryDocument::deleteValue(std::string_view keyPath, std::string_view name) {
    // A miss returns before the key is marked.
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
    changedFolded_.clear();
}

RegistryKey& RegistryDocument::listedKey(std::string_view path) {
    // An existing key is left as it is, with its first spelling and its values.
    return keys_.try_emplace(foldedCase(path), std::string(path)).first->second;
}

void RegistryDocument::markChanged(std::string_view path) {
    // Marking Foo and then FOO leaves one entry, Foo.
    if (changedFolded_.insert(foldedCase(path)).second) {
        changedKeys_.emplace_back(path);
    }
}

} // namespace registry
