#pragma once

#include "toolkit/registry/RegistryDocument.h"

#include <optional>
#include <string_view>

namespace registry {

// Reads the registry editor's export format, as this program writes it and as the editors do:
// the "Windows Registry Editor Version 5.00" header in UTF-8 or in UTF-16LE with a byte-order
// mark, or the older "REGEDIT4" in Windows-1252; LF or CRLF line ends; "\" continuations of hex
// data; strings with line breaks inside the quotes; ";" comment lines; @ for a key's default
// value; deletions of keys ([-...]) and of values ("name"=-), applied in file order. Keys under
// the other standard roots are checked and kept, not read. Nothing when the bytes are not in
// that format.
std::optional<RegistryDocument> parseRegFile(std::string_view fileBytes);

} // namespace registry
