#pragma once

#include "toolkit/registry/TextEncoding.h"

#include <string>
#include <vector>

namespace registry {

// Where a value line (with the lines it goes on over) lies in its section's body, and the name
// it gives.
struct RegFileValueLine {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string name;
};

// One stretch of a registry file's text as it was read: the header, or a key line with the value
// lines below it, followed by the blank and comment lines up to the next key line. The body ends
// with the last value line; blank and comment lines among the values are part of it.
struct RegFileSection {
    enum class Kind {
        Header,
        Key,         // [HKEY_CURRENT_USER\path]
        KeyDeletion, // [-HKEY_CURRENT_USER\path]
        OtherRoot,   // a key, or its deletion, under a root this program never reads
    };

    Kind kind = Kind::Header;
    std::string path; // below HKEY_CURRENT_USER, for Key and KeyDeletion
    std::string body;
    std::string trailer;
    // The length of the key line, its line end included, at the body's start.
    std::size_t keyLineLength = 0;
    std::vector<RegFileValueLine> valueLines;
};

// How a file that was read is written back: in its encoding and with its line ends, every
// section the program did not change exactly as it was. A new file has no sections.
struct RegFileLayout {
    TextEncoding encoding = TextEncoding::Utf8;
    std::string lineEnd = "\n";
    std::vector<RegFileSection> sections;
};

} // namespace registry
