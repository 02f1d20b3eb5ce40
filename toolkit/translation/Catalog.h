#pragma once

#include <span>
#include <string_view>

namespace toolkit::translation {

// One translated text: what the program looks up (the context and the English source) and
// what it shows instead.
struct CatalogEntry {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

// The translations of one language, compiled into the program from its .ts file by
// compile_catalog.py. The entries are sorted by context, then source, as bytes.
class Catalog {
public:
    constexpr Catalog(std::string_view language, std::span<const CatalogEntry> entries)
        : language_(language), entries_(entries) {}

    // "de", as in the file's name vantel_de.ts.
    std::string_view language() const { return language_; }
    std::span<const CatalogEntry> entries() const { return entries_; }
    // The translation of `source` in `context`, or `source` itself when there is none.
    std::string_view translate(std::string_view context, std::string_view source) const;

private:
    std::string_view language_;
    std::span<const CatalogEntry> entries_;
};

// The catalog of `language` among `catalogs`, or null.
const Catalog* catalogFor(std::span<const Catalog> catalogs, std::string_view language);

// The program's own catalogs, one for each resources/translations/vantel_<language>.ts.
std::span<const Catalog> programCatalogs();

} // namespace toolkit::translation
