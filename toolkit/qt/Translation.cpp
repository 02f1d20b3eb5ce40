#include "toolkit/qt/Translation.h"

#include "toolkit/qt/QtText.h"
#include "toolkit/qt/WantedLanguages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <cstdlib>
#include <memory>

namespace toolkit::qt::translation {
namespace {

QString fileOf(const std::string& language) {
    return ":/translations/vantel_" + toQString(language) + ".qm";
}

std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void remove() {
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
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
    remove();
    if (language.empty() || language == "en") {
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileOf(language))) {
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
    return true;
}

QString text(const char* context, const QString& text) {
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate(context, source.constData());
}

} // namespace toolkit::qt::translation
