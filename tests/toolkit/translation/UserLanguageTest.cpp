/*
 * Tests which language the interface takes and how its texts then read. languageOf turns a Windows
 * language identifier into a language name, use switches to a language by name, and translate and
 * Translated answer in the language in use. That language is shared state which outlasts a test,
 * so the tests that change it end with use(""), back to the source texts.
 */
#include "toolkit/win32/UserLanguage.h"

#include "toolkit/core/Translated.h"
#include "toolkit/win32/Translation.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using toolkit::win32::translation::installForUser;
using toolkit::win32::translation::languageOf;
using toolkit::win32::translation::translate;
using toolkit::win32::translation::use;

struct LanguageCase {
    const char* label;
    std::uint16_t languageId;
    const char* language;
};

// The low ten bits of an identifier are the language and the rest is the region: 0x0407, 0x0807
// and 0x0C07 all leave 0x07, German. An empty name stands for the source texts, for English as
// well as for languages without a translation.
const LanguageCase kLanguages[] = {
    {"German (Germany)", 0x0407, "de"},
    {"German (Austria)", 0x0C07, "de"},
    {"German (Switzerland)", 0x0807, "de"},
    {"Spanish (Spain)", 0x0C0A, "es"},
    {"Spanish (Mexico)", 0x080A, "es"},
    {"French (France)", 0x040C, "fr"},
    {"French (Canada)", 0x0C0C, "fr"},
    {"Italian (Italy)", 0x0410, "it"},
    {"Italian (Switzerland)", 0x0810, "it"},
    {"Dutch (Netherlands)", 0x0413, "nl"},
    {"Dutch (Belgium)", 0x0813, "nl"},
    {"Portuguese (Brazil)", 0x0416, "pt"},
    {"Portuguese (Portugal)", 0x0816, "pt"},
    {"English (United States), the source language", 0x0409, ""},
    {"English (United Kingdom)", 0x0809, ""},
    {"Swedish, a language without a translation", 0x041D, ""},
    {"Japanese", 0x0411, ""},
    {"an identifier Windows does not know", 0x7FFF, ""},
};

TEST(UserLanguageTest, TheInterfaceLanguageChoosesOneOfTheProgramsLanguages) {
    for (const LanguageCase& row : kLanguages) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(languageOf(row.languageId), row.language);
    }
}

struct TranslationCase {
    const char* language;
    bool known;
    const char* menu;
    const char* progress;
};

// The empty name and "en" are both accepted and give the source texts. A name must match as a
// whole: "de_AT" is refused and does not fall back to "de".
const TranslationCase kTranslations[] = {
    {"de", true, "&Spiel", "Analyse l\u00e4uft ... 3 von 7 Spalten"},
    {"it", true, "&Partita", "Analisi in corso ... 3 di 7 colonne"},
    {"nl", true, "&Spel", "Analyseren ... 3 van 7 kolommen"},
    {"", true, "&Game", "Analysing ... 3 of 7 columns"},
    {"en", true, "&Game", "Analysing ... 3 of 7 columns"},
    {"sv", false, "&Game", "Analysing ... 3 of 7 columns"},
    {"de_AT", false, "&Game", "Analysing ... 3 of 7 columns"},
};

TEST(UserLanguageTest, TheLanguageInUseTranslatesCaptionsAndTexts) {
    for (const TranslationCase& row : kTranslations) {
        SCOPED_TRACE(row.language);
        EXPECT_EQ(use(row.language), row.known);
        EXPECT_EQ(translate("TForm1", "&Game"), row.menu);
        // The pattern is translated first and its placeholders are filled afterwards, with 3 for
        // %1 and 7 for %2.
        EXPECT_EQ(Translated("Analysing ... %1 of %2 columns", {"3", "7"}), row.progress);
    }
    use("");
}

// Run by ctest in a Unix locale, which Wine makes the user's interface language, with the
// caption that the first menu then shows.
TEST(UserLanguageTest, TheUsersInterfaceLanguageIsInUseOnceInstalled) {
    const char* expected = std::getenv("VANTEL_EXPECTED_CAPTION");
    if (!expected) {
        // GTEST_SKIP returns from the test, so without the variable installForUser does not run
        // and the language in use stays as it was.
        GTEST_SKIP() << "needs a locale and its caption";
    }
    installForUser();
    EXPECT_EQ(translate("TForm1", "&Game"), expected);
    use("");
}

} // namespace
