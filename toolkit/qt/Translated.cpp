/*
 * Looks up the program's texts and captions in the installed translation, converting from UTF-8 to
 * Qt's strings and back. A text without a translation comes back as it was.
 */
#include "toolkit/core/Translated.h"

#include "toolkit/qt/QtText.h"
#include "toolkit/qt/Translation.h"
#include "toolkit/translation/TextsContext.h"

namespace {

QString translatedText(std::string_view text) {
    return toolkit::qt::translation::translate(toolkit::translation::kTextsContext,
                                               toolkit::qt::toQString(text));
}

} // namespace

std::string Translated(std::string_view text) {
    return toolkit::qt::toStdString(translatedText(text));
}

std::string Translated(std::string_view text, std::initializer_list<std::string> arguments) {
    QString filled = translatedText(text);
    for (const std::string& argument : arguments) {
        // Each call fills the lowest-numbered marker left: "%1 of %2" with "3" and "7" becomes "3
        // of 7".
        filled = filled.arg(toolkit::qt::toQString(argument));
    }
    return toolkit::qt::toStdString(filled);
}

std::string TranslatedCaption(std::string_view context, std::string_view caption) {
    // A view need not end in a null character, which the lookup's C string needs.
    const std::string contextText(context);
    return toolkit::qt::toStdString(
        toolkit::qt::translation::translate(contextText.c_str(), toolkit::qt::toQString(caption)));
}
