#pragma once

#include <QString>
#include <string>

// The program's translations, compiled in as :/translations/vantel_<language>.qm. Layout
// captions are looked up in the context of their form's class, the program's plain texts in
// toolkit::translation::kTextsContext.
namespace toolkit::qt::translation {

// Installs the translation for the language the user's locale asks for, if there is one.
void installForLocale();
// Installs the translation for `language` ("de") in place of the current one; empty (or "en")
// for English. False, with English installed, when the program has no such translation.
bool use(const std::string& language);
// The installed translation of `source`, or `source` itself.
QString translate(const char* context, const QString& source);

} // namespace toolkit::qt::translation
