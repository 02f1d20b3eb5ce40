// Build-time companion of the translations:
//   translationtool markers <out.cpp> <layout>... -- <source>...
//     writes every text to translate as a marker that lupdate reads (the file is never
//     compiled), so that the .ts files can be brought up to date from it;
//   translationtool check <layout>... -- <source>... -- <file.ts>... -- <desktop file>...
//     fails, naming each one, when a text has no finished translation in a .ts file (or one
//     that drops or adds a placeholder such as %1), or when the desktop entry or the metainfo
//     lacks the summary in a language of a .ts file.
#include "TranslatableTexts.h"
#include "TranslationCheck.h"
#include "toolkit/translation/TextsContext.h"

#include <QFile>
#include <QStringList>
#include <iostream>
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
    for (TranslatableText& text : markedTexts(sources, toolkit::translation::kTextsContext)) {
        texts.push_back(std::move(text));
    }
    return texts;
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
        const bool textsComplete = translationsComplete(allTexts(layouts, sources), translations);
        const bool desktopComplete = desktopFilesComplete(translations, takeGroup(desktop).first);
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
