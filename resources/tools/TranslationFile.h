#pragma once

#include "TranslatableTexts.h"

#include <QString>
#include <map>
#include <optional>
#include <utility>

// The finished translations of one Qt Linguist file (.ts), by context and source. Entries
// still "unfinished", or "vanished" and "obsolete" from the sources, count as missing.
class TranslationFile {
public:
    // Throws std::runtime_error for a file it cannot read or parse.
    explicit TranslationFile(const QString& path);

    const QString& path() const { return path_; }
    // The finished translation of `text`, or nothing.
    std::optional<QString> translation(const TranslatableText& text) const;

private:
    QString path_;
    std::map<std::pair<QString, QString>, QString> finished_;
};
