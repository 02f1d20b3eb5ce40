#pragma once

#include <string>
#include <string_view>

// The program's translations on Windows: the catalogs compiled from the .ts files
// (toolkit/translation/). Layout captions are looked up in the context of their form's class,
// the program's plain texts in toolkit::translation::kTextsContext.
namespace toolkit::win32::translation {

// Uses the translation for the user's interface language, if the program has one.
void installForUser();
// Uses the translation for `language` ("de") in place of the current one; empty (or "en") for
// English. False, with English in use, when the program has no such translation.
bool use(const std::string& language);
// The language in use ("de"), "en" for English.
std::string_view languageInUse();
// The translation in use of `source`, or `source` itself.
std::string_view translate(std::string_view context, std::string_view source);

} // namespace toolkit::win32::translation
