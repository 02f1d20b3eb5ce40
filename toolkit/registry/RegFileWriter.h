#pragma once

#include "toolkit/registry/RegistryDocument.h"

#include <string>

namespace registry {

// The file's exact bytes for a document. A file that was read is written back in its encoding
// and with its line ends, every section the program did not change exactly as read; only the
// changed keys are written anew, each in place of its first section, and their other sections
// and deletions are dropped. A new file is UTF-8 with LF line ends: the header line and a blank
// line, then each key. A key is its [HKEY_CURRENT_USER\...] line and its values one a line (a
// new one is followed by a blank line): a 4-byte DWORD is dword:%08x, a string "text" with
// \\ and \" escaped and any line break in it as it is, binary data hex:aa,bb, anything else
// hex(N):aa,bb with N the type in hex. Throws std::invalid_argument for a name that cannot
// stand on one line or text that the file's encoding cannot hold.
std::string writeRegFile(const RegistryDocument& document);

} // namespace registry
