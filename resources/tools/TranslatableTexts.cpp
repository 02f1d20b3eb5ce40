/*
 * Gathers the texts to translate from two kinds of input: captions found by walking the layouts'
 * JSON, and string literals that a regular expression finds in source text. Both paths end in
 * addUnique, so each returned list keeps the order of first appearance without repeats. cLiteral
 * quotes a text for output as C code or in a message.
 */
#include "TranslatableTexts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    return file.readAll();
}

// Context and source both count: the same caption in two forms stays as two entries.
void addUnique(std::vector<TranslatableText>& texts, TranslatableText text) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
        texts.push_back(std::move(text));
    }
}

bool hasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Walks the JSON depth first. The context is handed down unchanged, so a caption nested at any
// depth belongs to the class of the layout's root object.
void collectCaptions(const QJsonValue& value, const QString& context,
                     std::vector<TranslatableText>& texts) {
    if (value.isArray()) {
        for (const QJsonValue& entry : value.toArray()) {
            collectCaptions(entry, context, texts);
        }
        return;
    }
    if (!value.isObject()) {
        return;
    }
    const QJsonObject object = value.toObject();
    for (const char* key : {"Caption", "SimpleText"}) {
        const QString caption = object.value(key).toString();
        // A missing "Translatable" counts as true. The flag covers the captions of this object
        // alone, as the loop below still visits its members.
        if (hasLetter(caption) && object.value("Translatable").toBool(true)) {
            addUnique(texts, {context, caption});
        }
    }
    for (const QJsonValue& member : object) {
        collectCaptions(member, context, texts);
    }
}

// The escapes a caption's literal can hold; anything else stays as written.
QString unescaped(const QString& literal) {
    QString text;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        // A backslash that ends the literal has nothing to escape and is kept.
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            text += literal[i];
            continue;
        }
        const QChar escaped = literal[++i];
        text += escaped == 'n' ? QChar('\n') : escaped == 't' ? QChar('\t') : escaped;
    }
    return text;
}

} // namespace

std::vector<TranslatableText> layoutCaptions(const QStringList& layoutFiles) {
    std::vector<TranslatableText> texts;
    for (const QString& path : layoutFiles) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(readFile(path), &error);
        // A failed parse leaves a null document, so this one test catches bad syntax as well as a
        // root that is an array.
        if (!document.isObject()) {
            throw std::runtime_error(path.toStdString() +
                                     " is not a JSON object: " + error.errorString().toStdString());
        }
        collectCaptions(document.object(), document.object().value("class").toString(), texts);
    }
    return texts;
}

std::vector<TranslatableText> markedTexts(const QStringList& sourceFiles, const QString& context) {
    // Between the quotes stands either a plain character or a backslash with the character after
    // it, so \" does not end the literal.
    static const QRegularExpression call(R"re(\bTranslated\(\s*"((?:[^"\\]|\\.)*)")re");
    std::vector<TranslatableText> texts;
    for (const QString& path : sourceFiles) {
        const QString source = QString::fromUtf8(readFile(path));
        for (const QRegularExpressionMatch& match : call.globalMatch(source)) {
            addUnique(texts, {context, unescaped(match.captured(1))});
        }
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
