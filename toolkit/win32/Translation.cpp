/*
 * Keeps the catalogue in use behind one atomic pointer that lookups read; without a catalogue the
 * source text comes back unchanged.
 */
#include "toolkit/win32/Translation.h"

#include "toolkit/translation/Catalog.h"
#include "toolkit/win32/UserLanguage.h"

#include <atomic>
#include <windows.h>

namespace toolkit::win32::translation {
namespace {

using toolkit::translation::Catalog;

// Null for English. A worker's text may be looked up while the window's thread switches.
std::atomic<const Catalog*> inUse{nullptr};

} // namespace

void installForUser() {
    use(languageOf(GetUserDefaultUILanguage()));
}

bool use(const std::string& language) {
    const Catalog* catalog =
        toolkit::translation::catalogFor(toolkit::translation::programCatalogs(), language);
    inUse = catalog;
    // An unknown language also stores null, so texts turn English, but returns false; "en" and the
    // empty name succeed without a catalogue.
    return catalog || language.empty() || language == "en";
}

std::string_view languageInUse() {
    const Catalog* catalog = inUse;
    return catalog ? catalog->language() : "en";
}

std::string_view translate(std::string_view context, std::string_view source) {
    // Loaded once, so the test and the call see the same catalogue.
    const Catalog* catalog = inUse;
    return catalog ? catalog->translate(context, source) : source;
}

} // namespace toolkit::win32::translation
