/*
 * Turns a Windows language identifier into a locale name and lets the shared language choice pick
 * among that name's forms, accepting a language when the program has a catalog for it.
 */
#include "toolkit/win32/UserLanguage.h"

#include "toolkit/translation/Catalog.h"
#include "toolkit/translation/LanguageChoice.h"

#include <algorithm>
#include <vector>
#include <windows.h>

namespace toolkit::win32::translation {
namespace {

// Windows names a locale as "de-AT", the catalogs' side as "de_AT"; the names are ASCII.
std::string localeName(std::uint16_t languageId) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    const int length =
        LCIDToLocaleName(MAKELCID(languageId, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0);
    // The length counts the terminating null: 0 is a failure and 1 an empty name, and languageOf
    // passes the empty result on as English.
    if (length <= 1) {
        return {};
    }
    // For "de-AT" the length is 6, so five characters are copied.
    std::string narrow(name, name + length - 1);
    std::replace(narrow.begin(), narrow.end(), '-', '_');
    return narrow;
}

} // namespace

std::string languageOf(std::uint16_t languageId) {
    const std::string name = localeName(languageId);
    if (name.empty()) {
        return {};
    }
    std::vector<std::string> wanted;
    toolkit::translation::addWithAndWithoutRegion(name, wanted);
    return toolkit::translation::chosenLanguage(wanted, [](const std::string& language) {
        return toolkit::translation::catalogFor(toolkit::translation::programCatalogs(),
                                                language) != nullptr;
    });
}

} // namespace toolkit::win32::translation
