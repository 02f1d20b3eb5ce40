/*
 * Reads the file in one streaming pass, remembering the latest context name and source until a
 * translation element uses them, so the result depends on the elements coming in that order.
 */
#include "TranslationFile.h"

#include <QFile>
#include <QXmlStreamReader>
#include <stdexcept>

namespace {

bool finishedType(const QStringView type) {
    return type.isEmpty() || (type != u"unfinished" && type != u"vanished" && type != u"obsolete");
}

} // namespace

TranslationFile::TranslationFile(const QString& path) : path_(path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
            // Recorded before its translation is seen, so an untranslated message is listed too.
            messages_.push_back({context, source});
        } else if (xml.name() == u"translation") {
            const bool finished = finishedType(xml.attributes().value("type"));
            // Without this mode a child element inside the translation would be a read error.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (finished && !translation.isEmpty()) {
                finished_[{context, source}] = translation;
            }
        }
    }
    // An error also makes atEnd() true, so the loop ends the same way for a broken file as for a
    // complete one.
    if (xml.hasError()) {
        throw std::runtime_error(path.toStdString() + ": " + xml.errorString().toStdString());
    }
}

std::optional<QString> TranslationFile::translation(const TranslatableText& text) const {
    const auto found = finished_.find({text.context, text.source});
    return found == finished_.end() ? std::nullopt : std::optional<QString>(found->second);
}
