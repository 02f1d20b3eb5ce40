#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit::translation {

// Adds `language` to the languages the user asks for, with its region and then without it:
// "pt_BR" asks for pt_BR, then for pt.
void addWithAndWithoutRegion(std::string_view language, std::vector<std::string>& wanted);

// The first of `wanted` for which `available` holds a translation; empty (English, the source
// language) when English ("en") comes first or nothing matches.
std::string chosenLanguage(const std::vector<std::string>& wanted,
                           const std::function<bool(const std::string&)>& available);

} // namespace toolkit::translation
