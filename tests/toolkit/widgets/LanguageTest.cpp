/*
 * Checks a choice made in two steps: wantedLanguages turns the locale variables into an ordered
 * list of names, and chosenLanguage picks one from it, asking a callback which translations exist.
 * Each table row gives the variables and the expected result of both steps. The variables come
 * from a lookup function over the row, so the test sets nothing in the process's own environment.
 */
#include "toolkit/qt/WantedLanguages.h"
#include "toolkit/translation/LanguageChoice.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using toolkit::qt::wantedLanguages;
using toolkit::translation::chosenLanguage;

namespace {

struct LocaleCase {
    const char* label;
    std::map<std::string, std::string> environment;
    // Compared as a whole, so order and repeats count: en_GB:de with LANG de_DE.UTF-8 lists de
    // twice.
    std::vector<std::string> wanted;
    // With translations for de, it and pt only.
    std::string chosen;
};

// An empty choice stands for English, which also ends the search: en_GB:de gives it although de is
// translated and comes later. With sv:it_CH:de, neither sv nor it_CH has a translation, but it_CH
// is followed by its bare language it, which wins before de is reached.
const LocaleCase kLocales[] = {
    {"nothing set is English", {}, {"en"}, ""},
    {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}, "de"},
    {"a modifier goes with the encoding", {{"LANG", "it_IT@euro"}}, {"it_IT", "it"}, "it"},
    {"LC_MESSAGES before LANG",
     {{"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
     {"it_IT", "it"},
     "it"},
    {"LC_ALL before LC_MESSAGES",
     {{"LC_ALL", "pt_BR.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
     {"pt_BR", "pt"},
     "pt"},
    {"an empty variable counts as unset",
     {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}},
     {"de_DE", "de"},
     "de"},
    {"LANGUAGE before the locale, in its order",
     {{"LANGUAGE", "sv:it_CH:de"}, {"LANG", "pt_PT.UTF-8"}},
     {"sv", "it_CH", "it", "de", "pt_PT", "pt"},
     "it"},
    {"empty entries of LANGUAGE are skipped",
     {{"LANGUAGE", "::de:"}, {"LANG", "it_IT"}},
     {"de", "it_IT", "it"},
     "de"},
    {"English first in LANGUAGE wins",
     {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}},
     {"en_GB", "en", "de", "de_DE", "de"},
     ""},
    {"the C locale ignores LANGUAGE", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, {"en"}, ""},
    {"the POSIX locale ignores LANGUAGE", {{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, {"en"}, ""},
    {"C.UTF-8 alone is English", {{"LANG", "C.UTF-8"}}, {"en"}, ""},
    {"C.UTF-8 is not C: LANGUAGE counts",
     {{"LANGUAGE", "fr:de"}, {"LANG", "C.UTF-8"}},
     {"fr", "de", "en"},
     "de"},
    {"an untranslated language falls back to English",
     {{"LANG", "ja_JP.UTF-8"}},
     {"ja_JP", "ja"},
     ""},
};

TEST(LanguageTest, TheLocaleVariablesChooseTheLanguageAsGettextReadsThem) {
    const std::set<std::string> translations{"de", "it", "pt"};
    for (const LocaleCase& row : kLocales) {
        SCOPED_TRACE(row.label);
        // Null means the row leaves the variable out; one set to empty arrives as an empty string,
        // so the two cases stay distinct.
        const auto environment = [&row](const char* name) -> const char* {
            const auto found = row.environment.find(name);
            return found == row.environment.end() ? nullptr : found->second.c_str();
        };
        const std::vector<std::string> wanted = wantedLanguages(environment);
        EXPECT_EQ(wanted, row.wanted);
        EXPECT_EQ(chosenLanguage(
                      wanted,
                      [&](const std::string& language) { return translations.contains(language); }),
                  row.chosen);
    }
}

} // namespace
