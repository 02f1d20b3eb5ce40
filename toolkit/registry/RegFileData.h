#pragma once

#include "toolkit/registry/RegistryValue.h"

#include <optional>
#include <string_view>

namespace registry {

// The data of a value line that is not a string, its continued lines joined: dword:%08x,
// hex:aa,bb (REG_BINARY) or hex(N):aa,bb (type N in hex). The name is left empty. Nothing for
// anything else, a blank before the data included.
std::optional<RegistryValue> parseNonStringData(std::string_view data);

} // namespace registry
