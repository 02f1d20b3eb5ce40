#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Files built into the program (its layouts and images), by name: "layouts/TForm1.json",
// "images/column-glyph.xpm". CMake's vantel_embed_files() turns files into a table that
// registers itself as the program starts.
namespace embedded {

struct File {
    std::string_view name;
    std::string_view bytes;
};

// Adds a table of files for the program's life; a name of a later table hides the same name
// of an earlier one.
class Registration {
public:
    explicit Registration(std::span<const File> files);
};

// The bytes of the file of that name, or nothing.
std::optional<std::string_view> find(std::string_view name);

// The names of the files in `folder` ("layouts"), sorted, each once.
std::vector<std::string_view> namesIn(std::string_view folder);

} // namespace embedded
