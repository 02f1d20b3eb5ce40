/*
 * Looks texts up in the catalogue in use and returns them as strings of their own. Plain texts
 * share one fixed context, while captions bring theirs. Arguments go in after the lookup, so the
 * text without them is the key.
 */
#include "toolkit/core/Translated.h"

#include "toolkit/translation/Arguments.h"
#include "toolkit/translation/TextsContext.h"
#include "toolkit/win32/Translation.h"

namespace {

std::string_view translatedText(std::string_view text) {
    return toolkit::win32::translation::translate(toolkit::translation::kTextsContext, text);
}

} // namespace

std::string Translated(std::string_view text) {
    return std::string(translatedText(text));
}

std::string Translated(std::string_view text, std::initializer_list<std::string> arguments) {
    return toolkit::translation::withArguments(translatedText(text),
                                               {arguments.begin(), arguments.size()});
}

std::string TranslatedCaption(std::string_view context, std::string_view caption) {
    return std::string(toolkit::win32::translation::translate(context, caption));
}
