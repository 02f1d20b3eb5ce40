/*
 * Holds the toolkit's translations against Qt's own, so that Qt's behaviour is the expected
 * result. Messages are looked up both in a catalog and in a QTranslator loaded from the matching
 * .qm file, and texts with placeholders are filled both by withArguments and by QString::arg. A
 * further test checks that the program's catalogs and the compiled files cover the same languages.
 */
#include "CompiledTranslations.h"
#include "TranslationFile.h"
#include "toolkit/translation/Arguments.h"

#include <QString>
#include <QTranslator>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using toolkit::translation::Catalog;
using toolkit::translation::catalogFor;

// Qt's translation of `source`: the source itself when the compiled file has none.
std::string qtTranslation(const QTranslator& translator, const std::string& context,
                          const std::string& source) {
    const QString found = translator.translate(context.c_str(), source.c_str());
    // Qt marks a missing message with a null string; one that is empty but not null would count as
    // a translation.
    return found.isNull() ? source : found.toStdString();
}

TEST(QtAgreementTest, EveryMessageTranslatesAsQtsCompiledFileTranslatesIt) {
    for (const CompiledTranslation& file : kCompiledTranslations) {
        SCOPED_TRACE(file.ts);
        QTranslator translator;
        ASSERT_TRUE(translator.load(file.qm));
        const Catalog* catalog = catalogFor(file.catalogs(), file.language);
        ASSERT_NE(catalog, nullptr);
        const TranslationFile messages(file.ts);
        // This loop finds messages that the catalog lacks or translates differently.
        for (const TranslatableText& message : messages.messages()) {
            const std::string context = message.context.toStdString();
            const std::string source = message.source.toStdString();
            SCOPED_TRACE(context + ": " + source);
            EXPECT_EQ(catalog->translate(context, source),
                      qtTranslation(translator, context, source));
        }
        // The other way round: an entry unknown to Qt comes back as its source, and so fails
        // unless its translation is that same text.
        for (const auto& entry : catalog->entries()) {
            EXPECT_EQ(
                qtTranslation(translator, std::string(entry.context), std::string(entry.source)),
                entry.translation);
        }
    }
}

TEST(QtAgreementTest, EveryLanguageOfTheProgramHasItsCatalog) {
    for (const Catalog& catalog : toolkit::translation::programCatalogs()) {
        SCOPED_TRACE(std::string(catalog.language()));
        const auto matches = [&](const CompiledTranslation& file) {
            return file.language == catalog.language();
        };
        EXPECT_TRUE(std::ranges::any_of(kCompiledTranslations, matches));
    }
    for (const CompiledTranslation& file : kCompiledTranslations) {
        EXPECT_NE(catalogFor(file.catalogs(), file.language), nullptr) << file.ts;
    }
}

struct Filling {
    const char* text;
    std::vector<std::string> arguments;
};

// Qt fills the lowest number left, not the number that matches the argument's position: "%12 %1
// %3" with a, b, c gives "c a b". A number has at most two digits, so "%100" is %10 followed by a
// 0.
const Filling kFillings[] = {
    {"%1", {"x"}},
    {"%2: %1", {"first", "second"}},
    {"%1 and %1", {"x"}},
    {"%L1 %1", {"x"}},
    {"100%", {"x"}},
    {"%%1", {"x"}},
    {"%12 %1 %3", {"a", "b", "c"}},
    {"%100", {"x"}},
    {"%0 %1", {"a", "b"}},
    {"%1 %2", {"%2", "x"}},
    {"%1 %2", {"only"}},
    {"%1", {}},
    {"ends with %", {"x"}},
    {"%L", {"x"}},
    {"%Lx %1", {"y"}},
    {"%L%1", {"y"}},
    {"Gr\u00f6\u00dfe %1 \u20ac", {"\u00fc"}},
};

TEST(QtAgreementTest, PlaceholdersAreFilledAsQtStringArgFillsThem) {
    for (const Filling& row : kFillings) {
        SCOPED_TRACE(row.text);
        QString qt = QString::fromUtf8(row.text);
        for (const std::string& argument : row.arguments) {
            // Each call works on the result of the one before, so placeholders inside an argument
            // are filled too: "%1 %2" with "%2" and "x" becomes "%2 %2", then "x x". An argument
            // without a placeholder leaves the text as it is.
            qt = qt.arg(QString::fromStdString(argument));
        }
        EXPECT_EQ(toolkit::translation::withArguments(row.text, row.arguments), qt.toStdString());
    }
}

} // namespace
