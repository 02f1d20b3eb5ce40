#pragma once

#include <string>
#include <string_view>

namespace registry {

// Key and value names compare without regard to the case of their letters, as in the registry.
bool equalIgnoringCase(std::string_view left, std::string_view right);
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);
// The name with its letters in one case: equal for two names that compare equal, so that it
// can index them.
std::string foldedCase(std::string_view name);

} // namespace registry
