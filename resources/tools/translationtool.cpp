// Build-time companion of the translations:
//   translationtool markers <out.cpp> <layout>... -- <source>...
//     writes every text to translate as a marker that lupdate reads (the file is never
//     compiled), so that the .ts files can be brought up to date from it;
//   translationtool check <layout>... -- <source>... -- <file.ts>... -- <desktop file>...
//     fails, naming each one, when a text has no finished translation in a .ts file (or one
//     that drops or adds a placeholder such as %1), or when the desktop entry or the metainfo
//     lacks the summary in a language of a .ts file.
#include "TranslatableTexts.h"
#include "TranslationFile.h"
#include "toolkit/qt/Translation.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <iostream>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The arguments up to the next "--", and the rest after it.
std::pair<QStringList, std::span<char* const>> takeGroup(std::span<char* const> args) {
    QStringList group;
    while (!args.empty() && std::string_view(args.front()) != "--") {
        group.append(QString::fromLocal8Bit(args.front()));
        args = args.subspan(1);
    }
    return {group, args.empty() ? args : args.subspan(1)};
}

std::vector<TranslatableText> allTexts(const QStringList& layouts, const QStringList& sources) {
    std::vector<TranslatableText> texts = layoutCaptions(layouts);
    for (TranslatableText& text : markedTexts(sources, toolkit::qt::translation::kTextsContext)) {
        texts.push_back(std::move(text));
    }
    return texts;
}

QString cLiteral(const QString& text) {
    QString literal = "\"";
    for (const QChar c : text) {
        literal += c == '"'    ? QString("\\\"")
                   : c == '\\' ? QString("\\\\")
                   : c == '\n' ? QString("\\n")
                               : QString(c);
    }
    return literal + '"';
}

void writeMarkers(const QString& output, const std::vector<TranslatableText>& texts) {
    QString code = "// Generated for lupdate from the layouts and the program's sources; never "
                   "compiled.\nconst char* const texts[] = {\n";
    for (const TranslatableText& text : texts) {
        code += "    QT_TRANSLATE_NOOP(" + cLiteral(text.context) + ", " + cLiteral(text.source) +
                "),\n";
    }
    code += "};\n";
    QFile file(output);
    const QByteArray bytes = code.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + output.toStdString());
    }
}

// The places a text leaves for what the program fills in: %1, %2, ...
std::set<QString> placeholdersOf(const QString& text) {
    static const QRegularExpression placeholder(R"(%\d+)");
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
    if (placeholdersOf(*translation) != placeholdersOf(text.source)) {
        return "other placeholders (%1, ...) than the source in the translation of ";
    }
    return std::nullopt;
}

bool check(const std::vector<TranslatableText>& texts, const QStringList& translationFiles) {
    bool complete = true;
    for (const QString& path : translationFiles) {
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

// vantel_de.ts is de.
QString languageOf(const QString& translationFile) {
    const QString name = QFileInfo(translationFile).completeBaseName();
    return name.mid(name.lastIndexOf('_') + 1);
}

// The desktop entry's key and the metainfo's attribute that carry a language's summary.
QString summaryMarkOf(const QString& desktopFile, const QString& language) {
    return desktopFile.endsWith(".desktop") ? "\nComment[" + language + "]="
                                            : "<summary xml:lang=\"" + language + "\">";
}

bool checkDesktopFiles(const QStringList& translationFiles, const QStringList& desktopFiles) {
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
                std::cerr << path.toStdString() << ": no " << mark.trimmed().toStdString()
                          << " for " << translation.toStdString() << '\n';
                complete = false;
            }
        }
    }
    return complete;
}

int run(std::span<char* const> args) {
    const std::string_view mode = args.size() > 1 ? args[1] : "";
    if (mode == "markers" && args.size() > 3) {
        const auto [layouts, rest] = takeGroup(args.subspan(3));
        writeMarkers(QString::fromLocal8Bit(args[2]), allTexts(layouts, takeGroup(rest).first));
        return 0;
    }
    if (mode == "check") {
        const auto [layouts, rest] = takeGroup(args.subspan(2));
        const auto [sources, more] = takeGroup(rest);
        const auto [translations, desktop] = takeGroup(more);
        const bool textsComplete = check(allTexts(layouts, sources), translations);
        const bool desktopComplete = checkDesktopFiles(translations, takeGroup(desktop).first);
        return textsComplete && desktopComplete ? 0 : 1;
    }
    throw std::runtime_error("usage: translationtool markers <out.cpp> <layout>... -- "
                             "<source>... | translationtool check <layout>... -- <source>... "
                             "-- <file.ts>... -- <desktop file>...");
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        return run(std::span<char* const>(argv, static_cast<std::size_t>(argc)));
    } catch (const std::exception& error) {
        std::cerr << "translationtool: " << error.what() << '\n';
        return 2;
    }
}
