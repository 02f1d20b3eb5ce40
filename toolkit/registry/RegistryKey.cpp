#include "toolkit/registry/RegistryKey.h"

#include "toolkit/registry/CaseInsensitive.h"

#include <utility>

namespace registry {

const RegistryValue* RegistryKey::findValue(std::string_view name) const {
    const auto place = places_.find(foldedCase(name));
    return place == places_.end() ? nullptr : &values_[place->second];
}

void RegistryKey::setValue(RegistryValue value) {
    const auto [place, added] = places_.try_emplace(foldedCase(value.name), values_.size());
    if (added) {
        values_.push_back(std::move(value));
        return;
    }
    RegistryValue& stored = values_[place->second];
    stored.type = value.type;
    stored.data = std::move(value.data);
}

// The values after the removed one move up a place; removals are rare beside lookups.
bool RegistryKey::removeValue(std::string_view name) {
    const auto place = places_.find(foldedCase(name));
    if (place == places_.end()) {
        return false;
    }
    const std::size_t removed = place->second;
    places_.erase(place);
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(removed));
    for (std::size_t i = removed; i < values_.size(); ++i) {
        places_[foldedCase(values_[i].name)] = i;
    }
    return true;
}

} // namespace registry
