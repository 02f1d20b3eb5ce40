#pragma once

#include "TranslatableTexts.h"

#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The finished translations of one Qt Linguist file (.ts), by context and source. Entries
// still "unfinished", or "vanished" and "obsolete" from the sources, count as missing.
class TranslationFile {
public:
    // Throws std::runtime_error for a file it cannot read or parse.
    explicit TranslationFile(const QString& path);

    const QString& path() const { return path_; }
    // The finished translation of `text`, or nothing.
    std::optional<QString> translation(const TranslatableText& text) const;
    // Every message of the file, translated or not, in the file's order.
    const std::vector<TranslatableText>& messages() const { return messages_; }

private:
    QString path_;
    std::vector<TranslatableText> messages_;
    std::map<std::pair<QString, QString>, QString> finished_;
};
