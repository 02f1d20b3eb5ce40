#pragma once

#include "toolkit/registry/TextEncoding.h"

#include <string>
#include <vector>

namespace registry {

// One stretch of a registry file's text as it was read: the header, or a key line with the value
// lines below it, followed by the blank and comment lines up to the next key line.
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
};

// How a file that was read is written back: in its encoding and with its line ends, every
// section the program did not change exactly as it was. A new file has no sections.
struct RegFileLayout {
    TextEncoding encoding = TextEncoding::Utf8;
    std::string lineEnd = "\n";
    std::vector<RegFileSection> sections;
};

} // namespace registry
