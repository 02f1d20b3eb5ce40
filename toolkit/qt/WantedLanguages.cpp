/*
 * Builds the ordered list of languages to try from the locale variables. The environment comes in
 * as a function, so the result depends only on what that function returns. The helpers pass views
 * into the variables' own memory and copy text only when adding to the list.
 */
#include "toolkit/qt/WantedLanguages.h"

#include "toolkit/translation/LanguageChoice.h"

#include <string_view>

namespace toolkit::qt {
namespace {

const std::string kEnglish = "en";

// An unset variable and an empty one look the same to the callers.
std::string_view variable(const Environment& environment, const char* name) {
    const char* value = environment(name);
    return value ? std::string_view(value) : std::string_view();
}

std::string_view localeName(const Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view value = variable(environment, name); !value.empty()) {
            return value;
        }
    }
    return {};
}

// "de_AT.UTF-8@euro" is de_AT.
std::string_view withoutEncoding(std::string_view locale) {
    // Without a dot or an at sign the search gives npos, and substr then keeps the whole name.
    return locale.substr(0, locale.find_first_of(".@"));
}

bool untranslated(std::string_view language) {
    return language == "C" || language == "POSIX";
}

void addLocale(std::string_view locale, std::vector<std::string>& wanted) {
    const std::string_view language = withoutEncoding(locale);
    if (language.empty()) {
        return;
    }
    // Tested after the encoding is cut off, so "C.UTF-8" adds "en" here although it passes the
    // exact test in wantedLanguages.
    if (untranslated(language)) {
        wanted.push_back(kEnglish);
        return;
    }
    toolkit::translation::addWithAndWithoutRegion(language, wanted);
}

// Empty entries add nothing: "de::fr" gives "de", an empty piece that is skipped, and "fr".
void addEach(std::string_view colonSeparated, std::vector<std::string>& wanted) {
    while (!colonSeparated.empty()) {
        const std::size_t colon = colonSeparated.find(':');
        addLocale(colonSeparated.substr(0, colon), wanted);
        colonSeparated =
            colon == std::string_view::npos ? std::string_view() : colonSeparated.substr(colon + 1);
    }
}

} // namespace

std::vector<std::string> wantedLanguages(const Environment& environment) {
    const std::string_view locale = localeName(environment);
    // Only the plain C or POSIX locale (no locale at all is C too) asks for untranslated
    // messages; C.UTF-8 and the like are English only after LANGUAGE.
    if (locale.empty() || untranslated(locale)) {
        return {kEnglish};
    }
    // LANGUAGE "sv_SE:C" with locale "pt_BR.UTF-8" gives sv_SE, sv, en, pt_BR, pt.
    std::vector<std::string> wanted;
    addEach(variable(environment, "LANGUAGE"), wanted);
    addLocale(locale, wanted);
    return wanted;
}

} // namespace toolkit::qt
