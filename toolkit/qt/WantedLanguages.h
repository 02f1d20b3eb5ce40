#pragma once

#include <functional>
#include <string>
#include <vector>

namespace toolkit::qt {

// Reads an environment variable: null when it is unset.
using Environment = std::function<const char*(const char* name)>;

// The languages the user asks for, most wanted first, as gettext reads them: the locale is the
// first non-empty of LC_ALL, LC_MESSAGES and LANG; LANGUAGE, a colon-separated list, comes
// before it unless the locale is exactly C or POSIX (which means untranslated; C.UTF-8 is not).
// Each entry gives its language with the region and then without it: "pt_BR.UTF-8@euro" is
// "pt_BR", "pt". C and POSIX, with an encoding or not, stand for English.
std::vector<std::string> wantedLanguages(const Environment& environment);

} // namespace toolkit::qt
