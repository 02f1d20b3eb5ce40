/*
 * Turns the user's languages, in order of preference, into the one to show.
 */
#include "toolkit/translation/LanguageChoice.h"

namespace toolkit::translation {

void addWithAndWithoutRegion(std::string_view language, std::vector<std::string>& wanted) {
    wanted.emplace_back(language);
    if (const std::size_t region = language.find('_'); region != std::string_view::npos) {
        wanted.emplace_back(language.substr(0, region));
    }
}

std::string chosenLanguage(const std::vector<std::string>& wanted,
                           const std::function<bool(const std::string&)>& available) {
    for (const std::string& language : wanted) {
        // English is tested before `available` is asked, so it ends the search: "en", "de" gives
        // the empty string even when there is a German translation.
        if (language == "en") {
            return {};
        }
        if (available(language)) {
            return language;
        }
    }
    return {};
}

} // namespace toolkit::translation
