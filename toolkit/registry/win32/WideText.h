#pragma once

#include <string>
#include <string_view>

namespace registry {

// UTF-8 inside the program, UTF-16 in the registry's wide calls. wideText throws
// std::invalid_argument for bytes that are not UTF-8; utf8Text gives U+FFFD for a lone surrogate.
std::wstring wideText(std::string_view utf8);
std::string utf8Text(std::wstring_view wide);

} // namespace registry
