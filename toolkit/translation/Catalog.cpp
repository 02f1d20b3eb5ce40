/*
 * Looks up translations by binary search over entries sorted by context and then source, and picks
 * a catalog by an exact match of its language. The results are views and pointers into the
 * caller's data, so nothing is copied and that data must outlive them.
 */
#include "toolkit/translation/Catalog.h"

#include <algorithm>
#include <tuple>

namespace toolkit::translation {
namespace {

// The tuple holds references to the entry's fields, so it must not outlive the entry. Sorting and
// equality both go through it.
auto keyOf(const CatalogEntry& entry) {
    return std::tie(entry.context, entry.source);
}

} // namespace

std::string_view Catalog::translate(std::string_view context, std::string_view source) const {
    const CatalogEntry wanted{context, source, {}};
    const auto before = [](const CatalogEntry& left, const CatalogEntry& right) {
        return keyOf(left) < keyOf(right);
    };
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), wanted, before);
    // lower_bound gives the first entry not below the wanted key, which may be a different one,
    // hence the second comparison.
    if (found == entries_.end() || keyOf(*found) != keyOf(wanted)) {
        return source;
    }
    return found->translation;
}

const Catalog* catalogFor(std::span<const Catalog> catalogs, std::string_view language) {
    const auto found = std::find_if(catalogs.begin(), catalogs.end(), [&](const Catalog& catalog) {
        return catalog.language() == language;
    });
    return found == catalogs.end() ? nullptr : &*found;
}

} // namespace toolkit::translation
