#pragma once

// Reading the lines of standard input the same way in every program here.

#include <istream>
#include <string>

// The next line of `input` into `line`, whether it ends the Unix or the Windows way; false at
// the end.
inline bool readLine(std::istream& input, std::string& line) {
    if (!std::getline(input, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}
