#pragma once

#include <cstdint>
#include <string>

namespace toolkit::win32::translation {

// The language of the program's own for a Windows language identifier (a LANGID, as
// GetUserDefaultUILanguage gives it): the one of its region if the program has it, else the
// language without the region (German (Austria) is "de"); empty, for English, when the
// program has neither or Windows does not know the identifier.
std::string languageOf(std::uint16_t languageId);

} // namespace toolkit::win32::translation
