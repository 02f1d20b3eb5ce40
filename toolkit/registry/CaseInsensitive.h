#pragma once

#include <string_view>

namespace registry {

// Key and value names compare without regard to the case of their letters, as in the registry.
bool equalIgnoringCase(std::string_view left, std::string_view right);
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);

} // namespace registry
