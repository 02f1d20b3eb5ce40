#pragma once

#include "toolkit/core/Exception.h"

#include <string>

// The error the registry wrapper raises when a value cannot be read or stored; its message
// names the value.
class ERegistryException : public Exception {
public:
    explicit ERegistryException(const std::string& message) : Exception(message) {}
};
