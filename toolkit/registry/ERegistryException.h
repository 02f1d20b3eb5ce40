#pragma once

#include "toolkit/core/Exception.h"

#include <string>

// The error the registry wrapper raises when a value cannot be read or stored; its message
// names the value. A store can fail because the file would grow past its size limit, which the
// program may want to explain.
class ERegistryException : public Exception {
public:
    explicit ERegistryException(const std::string& message, bool fileTooLarge = false)
        : Exception(message), fileTooLarge_(fileTooLarge) {}

    bool FileTooLarge() const { return fileTooLarge_; }

private:
    bool fileTooLarge_;
};
