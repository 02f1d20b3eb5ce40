/*
 * Looks up a table of texts in the catalog compiled from the case file. catalogFor picks the
 * catalog by its language, and translate then takes a context and a source text. A text without a
 * translation must come back as its source, so in many rows the expected text repeats the source.
 */
#include "CaseCatalogs.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

using toolkit::translation::Catalog;
using toolkit::translation::catalogFor;

struct LookUp {
    const char* label;
    std::string_view context;
    std::string_view source;
    std::string_view expected;
};

// Several rows guard the order and the comparison of sources. "Gam" begins "Game", which begins
// "Game over", so matching a mere prefix fails. By bytes "Zebra" (0x5A) sorts before "apple"
// (0x61), and a first byte above 0x7F must come after both, which a comparison as signed char
// would get wrong.
const LookUp kLookUps[] = {
    {"entities", "Texts", "Tom & Jerry <> \"quoted\" 'single'",
     "Tim & Struppi >< \"zitiert\" 'einfach'"},
    {"characters beyond ASCII", "Texts", "Size\u2026",
     "Gr\u00f6\u00dfe\u2026 \u00bd \u20ac \u5b57"},
    {"lines", "Texts", "First line\nsecond line", "Erste Zeile\nzweite Zeile"},
    {"spaces kept", "Texts", "  spaced  ", " mit Abstand "},
    {"unfinished, as lrelease keeps it", "Texts", "Waiting for review", "Wartet auf Durchsicht"},
    {"unfinished and empty", "Texts", "Not yet translated", "Not yet translated"},
    {"vanished", "Texts", "Gone from the sources", "Gone from the sources"},
    {"obsolete", "Texts", "Old text", "Old text"},
    {"finished and empty", "Texts", "Empty but finished", "Empty but finished"},
    {"the same as the source", "Texts", "OK", "OK"},
    {"placeholders in another order", "Texts", "%1 of %2", "%2: %1"},
    {"a source that begins another", "Texts", "Game", "Spiel"},
    {"the longer one", "Texts", "Game over", "Spiel aus"},
    {"lower case sorts after upper", "Texts", "apple", "Apfel"},
    {"upper case", "Texts", "Zebra", "Zebra (Tier)"},
    {"a first byte above 0x7F", "Texts", "\u00c4pfel", "\u00c4pfel (mehr)"},
    {"the same source in another context", "TForm1", "Game", "&Partie"},
    {"a context without the source", "TForm1", "Zebra", "Zebra"},
    {"an empty context", "Empty", "Game", "Game"},
    {"an unknown context", "TAboutBox", "Game", "Game"},
    {"a text of no message", "Texts", "Gam", "Gam"},
    {"an empty text", "Texts", "", ""},
};

TEST(CatalogTest, LooksUpEachTextInItsContext) {
    const Catalog* catalog = catalogFor(caseCatalogs(), "zz");
    ASSERT_NE(catalog, nullptr);
    for (const LookUp& row : kLookUps) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(catalog->translate(row.context, row.source), row.expected);
    }
    // The language must match as a whole: "z" begins "zz" but must not find it.
    EXPECT_EQ(catalogFor(caseCatalogs(), "z"), nullptr);
    EXPECT_EQ(catalogFor(caseCatalogs(), ""), nullptr);
}

} // namespace
