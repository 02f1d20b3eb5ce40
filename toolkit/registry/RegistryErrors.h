#pragma once

#include "toolkit/registry/ERegistryException.h"

#include <string>

namespace registry {

// The errors TRegistry raises, each naming the value (or the key) it concerns.
ERegistryException failedToGet(const std::string& name);
ERegistryException invalidDataType(const std::string& name);
ERegistryException failedToSet(const std::string& name, bool fileTooLarge = false);

} // namespace registry
