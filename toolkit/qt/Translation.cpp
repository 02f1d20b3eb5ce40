#include "toolkit/qt/Translation.h"

#include "toolkit/qt/QtText.h"
#include "toolkit/qt/WantedLanguages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <vector>

namespace toolkit::qt::translation {
namespace {

QString fileOf(const std::string& language) {
    return ":/translations/vantel_" + toQString(language) + ".qm";
}

std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void removeAll() {
    for (const auto& translator : installed()) {
        QCoreApplication::removeTranslator(translator.get());
    }
    installed().clear();
}

bool install(const QString& file) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file)) {
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
    return true;
}

} // namespace

void installForLocale() {
    const std::string language =
        chosenLanguage(wantedLanguages(std::getenv), [](const std::string& candidate) {
            return QFile::exists(fileOf(candidate));
        });
    use(language);
}

bool use(const std::string& language) {
    removeAll();
    if (language.empty() || language == "en") {
        return true;
    }
    if (!install(fileOf(language))) {
        return false;
    }
    // Qt's own texts (the buttons of the error box) come with Qt's translations, when the
    // system has them.
    install(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + toQString(language) +
            ".qm");
    return true;
}

QString translate(const char* context, const QString& source) {
    const QByteArray utf8 = source.toUtf8();
    return QCoreApplication::translate(context, utf8.constData());
}

} // namespace toolkit::qt::translation
