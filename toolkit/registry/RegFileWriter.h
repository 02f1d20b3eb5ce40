#pragma once

#include "toolkit/registry/RegistryDocument.h"

#include <string>

namespace registry {

// The file's exact bytes for a document: UTF-8 with LF line ends; the header line and a blank
// line; then each key as its [HKEY_CURRENT_USER\...] line, its values one a line, and a blank
// line. A 4-byte DWORD is dword:%08x, a string that fits on one line is "text" with \\ and \"
// escaped, binary data hex:aa,bb, anything else hex(N):aa,bb with N the type in hex.
// Throws std::invalid_argument for a name that cannot stand on one line.
std::string writeRegFile(const RegistryDocument& document);

} // namespace registry
