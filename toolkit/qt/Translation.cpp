/*
 * Selects and installs the translators that later lookups go through. The locale's wanted
 * languages are matched against the compiled-in files, and the chosen one replaces whatever was
 * installed before. The list of installed translators owns them, since Qt keeps only pointers.
 */
#include "toolkit/qt/Translation.h"

#include "toolkit/qt/QtText.h"
#include "toolkit/qt/WantedLanguages.h"
#include "toolkit/translation/LanguageChoice.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <vector>

namespace toolkit::qt::translation {
namespace {

QString fileOf(const std::string& language) {
    return ":/translations/vantel_" + toQString(language) + ".qm";
}

// Built on first use and shared by installing and removing.
std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// Unregisters each translator before the list destroys it, so Qt is not left with a dangling
// pointer.
void removeAll() {
    for (const auto& translator : installed()) {
        QCoreApplication::removeTranslator(translator.get());
    }
    installed().clear();
}

void install(std::unique_ptr<QTranslator> translator) {
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
}

} // namespace

void installForLocale() {
    const std::string language = toolkit::translation::chosenLanguage(
        wantedLanguages(std::getenv),
        [](const std::string& candidate) { return QFile::exists(fileOf(candidate)); });
    use(language);
}

// The old translators go first, so English, the language of the source texts, is what remains on
// an early return or a failed load.
bool use(const std::string& language) {
    removeAll();
    if (language.empty() || language == "en") {
        return true;
    }
    auto own = std::make_unique<QTranslator>();
    if (!own->load(fileOf(language))) {
        return false;
    }
    install(std::move(own));
    // Qt's own texts (the buttons of the error box, the names of keys) come with Qt's
    // translations, when the system has them; "pt" finds Qt's pt_BR.
    auto qt = std::make_unique<QTranslator>();
    // Failure here is not an error: the program's own texts are translated already.
    if (qt->load(QLocale(toQString(language)), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        install(std::move(qt));
    }
    return true;
}

QString translate(const char* context, const QString& source) {
    // Named so that the bytes outlive the pointer passed to the lookup.
    const QByteArray utf8 = source.toUtf8();
    return QCoreApplication::translate(context, utf8.constData());
}

} // namespace toolkit::qt::translation
