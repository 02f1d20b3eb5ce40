#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One text the translators must see: its context and its English source.
struct TranslatableText {
    QString context;
    QString source;
    bool operator==(const TranslatableText&) const = default;
};

// Every caption (and status-bar text) of the layout files, in the context of the form each layout
// builds (its "class"). Captions with no letter ("-", "&1") read the same in every language, and an
// object marked "Translatable": false keeps its caption as written (a name, an address). Throws
// std::runtime_error for a file it cannot read.
std::vector<TranslatableText> layoutCaptions(const QStringList& layoutFiles);

// Every string literal that the program's sources pass to Translated(...), in the texts'
// context, with its C escapes resolved.
std::vector<TranslatableText> markedTexts(const QStringList& sourceFiles, const QString& context);

// The text as a C string literal, quotes and escapes included.
QString cLiteral(const QString& text);
