/*
 * Keeps a key's values in a vector and, once there are 16 of them, a hash map from folded name to
 * position beside it. Lookup, replacement and removal share one search, which scans the vector
 * while the map is empty and trusts the map otherwise. Each change to the vector must therefore
 * leave the map either empty or exact.
 */
#include "toolkit/registry/RegistryKey.h"

#include "toolkit/registry/CaseInsensitive.h"

#include <algorithm>
#include <utility>

namespace registry {

std::vector<RegistryValue>::const_iterator RegistryKey::searched(std::string_view name) const {
    if (places_.empty()) {
        return std::ranges::find_if(values_, [name](const RegistryValue& value) {
            return equalIgnoringCase(value.name, name);
        });
    }
    const auto place = places_.find(foldedCase(name));
    // The map holds positions, not iterators, so it stays valid when the vector reallocates as it
    // grows.
    return place == places_.end() ? values_.end()
                                  : values_.begin() + static_cast<std::ptrdiff_t>(place->second);
}

void RegistryKey::index() {
    places_.clear();
    // An empty map is the signal to scan, so a key that shrinks from 16 values to 15 goes back to
    // scanning.
    if (values_.size() < kIndexedFrom) {
        return;
    }
    for (std::size_t i = 0; i < values_.size(); ++i) {
        places_.emplace(foldedCase(values_[i].name), i);
    }
}

const RegistryValue* RegistryKey::findValue(std::string_view name) const {
    const auto value = searched(name);
    // The pointer leads into the vector, so an append or a removal can invalidate it.
    return value == values_.end() ? nullptr : &*value;
}

void RegistryKey::setValue(RegistryValue value) {
    const auto stored = searched(value.name);
    if (stored != values_.end()) {
        // The search yields a const iterator; its offset gives the writable element.
        RegistryValue& replaced = values_[static_cast<std::size_t>(stored - values_.begin())];
        replaced.type = value.type;
        replaced.data = std::move(value.data);
        return;
    }
    values_.push_back(std::move(value));
    // The 16th value builds the whole index, and later appends add just their own entry.
    if (!places_.empty()) {
        places_.emplace(foldedCase(values_.back().name), values_.size() - 1);
    } else if (values_.size() == kIndexedFrom) {
        index();
    }
}

// The values after the removed one move up a place; removals are rare beside lookups.
bool RegistryKey::removeValue(std::string_view name) {
    const auto removed = searched(name);
    if (removed == values_.end()) {
        return false;
    }
    values_.erase(removed);
    index();
    return true;
}

} // namespace registry
