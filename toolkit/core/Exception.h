#pragma once

#include <stdexcept>
#include <string>

// The toolkit's error class: every error the toolkit raises for the program to see derives
// from it, and the application object shows its message in the standard error box.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}

    std::string Message() const { return what(); }
};
