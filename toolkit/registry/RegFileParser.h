#pragma once

#include "toolkit/registry/RegistryDocument.h"

#include <optional>
#include <string_view>

namespace registry {

// Reads the registry editor's export format, as this program writes it and as the editor does:
// UTF-8 or UTF-16LE with a byte-order mark, LF or CRLF line ends, "\" continuations of hex
// data, ";" comment lines and @ for a key's default value. Keys must lie under
// HKEY_CURRENT_USER. Nothing when the bytes are not in that format.
std::optional<RegistryDocument> parseRegFile(std::string_view fileBytes);

} // namespace registry
