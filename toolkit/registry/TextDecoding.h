#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace registry {

// The registry file's text as UTF-8: the file is UTF-8, with or without a byte-order mark, or
// UTF-16LE with a byte-order mark as the registry editor writes it. Nothing for UTF-16 that is
// cut short or has an unpaired surrogate.
std::optional<std::string> decodeRegFileText(std::string_view bytes);

} // namespace registry
