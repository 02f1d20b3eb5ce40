/*
 * Runs two independent checks that report every gap on standard error and return false at the end
 * instead of stopping at the first, so one run lists all the work. Translations are looked up
 * through TranslationFile, while the desktop files are searched as plain text for a mark built
 * from the language in each .ts file's name. A file that cannot be read throws instead of counting
 * as a gap.
 */
#include "TranslationCheck.h"

#include "TranslationFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// The places a text leaves for what the program fills in: %1, %2, ...
std::set<QString> placeholdersOf(const QString& text) {
    // All digits after the % belong to the placeholder, so %12 is not taken for %1.
    static const QRegularExpression placeholder(R"(%\d+)");
    // A set ignores order and repeats: "%2 of %1" matches "%1 of %2", since a translation may need
    // another word order.
    std::set<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

// What is wrong with the translation of `text`, or nothing.
std::optional<std::string> problemOf(const TranslationFile& file, const TranslatableText& text) {
    const std::optional<QString> translation = file.translation(text);
    if (!translation) {
        return "no translation of ";
    }
    // Inequality catches both a dropped placeholder and an added one.
    if (placeholdersOf(*translation) != placeholdersOf(text.source)) {
        return "other placeholders (%1, ...) than the source in the translation of ";
    }
    return std::nullopt;
}

// vantel_de.ts is de.
QString languageOf(const QString& translationFile) {
    const QString name = QFileInfo(translationFile).completeBaseName();
    return name.mid(name.lastIndexOf('_') + 1);
}

// The desktop entry's key and the metainfo's attribute that carry a language's summary.
QString summaryMarkOf(const QString& desktopFile, const QString& language) {
    // The leading line break ties the key to the start of a line, so the same characters later in
    // a line do not count.
    return desktopFile.endsWith(".desktop") ? "\nComment[" + language + "]="
                                            : "<summary xml:lang=\"" + language + "\">";
}

} // namespace

bool translationsComplete(const std::vector<TranslatableText>& texts,
                          const QStringList& translationFiles) {
    bool complete = true;
    for (const QString& path : translationFiles) {
        // Parsed once per file, before the loop over the texts.
        const TranslationFile file(path);
        for (const TranslatableText& text : texts) {
            if (const std::optional<std::string> problem = problemOf(file, text)) {
                std::cerr << path.toStdString() << ": " << *problem
                          << cLiteral(text.source).toStdString() << " ("
                          << text.context.toStdString() << ")\n";
                complete = false;
            }
        }
    }
    if (!complete) {
        std::cerr << "Bring the .ts files up to date with `make translations`, then translate "
                     "each new entry, keeping its placeholders (in Qt Linguist, or in the file's "
                     "<translation> element, removing type=\"unfinished\").\n";
    }
    return complete;
}

bool desktopFilesComplete(const QStringList& translationFiles, const QStringList& desktopFiles) {
    bool complete = true;
    for (const QString& path : desktopFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("cannot read " + path.toStdString());
        }
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString& translation : translationFiles) {
            const QString mark = summaryMarkOf(path, languageOf(translation));
            if (!text.contains(mark)) {
                // Trimming takes off the mark's leading line break, which would split the message.
                std::cerr << path.toStdString() << ": no " << mark.trimmed().toStdString()
                          << " for " << translation.toStdString() << '\n';
                complete = false;
            }
        }
    }
    return complete;
}
