/*
 * Keeps a registry of file tables, filled by registrations and then searched by name. Only spans
 * and views are stored and handed out, so the tables' data must outlive every use of them.
 */
#include "toolkit/embedded/EmbeddedFiles.h"

#include <algorithm>

namespace embedded {
namespace {

// Filled by the tables' registrations while the program starts, before anything reads it.
std::vector<std::span<const File>>& tables() {
    // Built on first use, so a registration from another source file's static initialisation finds
    // it ready.
    static std::vector<std::span<const File>> registered;
    return registered;
}

} // namespace

Registration::Registration(std::span<const File> files) {
    tables().push_back(files);
}

std::optional<std::string_view> find(std::string_view name) {
    const auto& all = tables();
    for (auto table = all.rbegin(); table != all.rend(); ++table) {
        for (const File& file : *table) {
            if (file.name == name) {
                return file.bytes;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string_view> namesIn(std::string_view folder) {
    std::vector<std::string_view> names;
    for (const auto& table : tables()) {
        for (const File& file : table) {
            // The size test comes first and keeps the index in range; the slash test keeps
            // "layouts2/a" out of "layouts".
            const bool inFolder = file.name.size() > folder.size() &&
                                  file.name.starts_with(folder) && file.name[folder.size()] == '/';
            if (inFolder) {
                names.push_back(file.name.substr(folder.size() + 1));
            }
        }
    }
    std::ranges::sort(names);
    // unique drops only adjacent duplicates, so the sort has to come before it.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace embedded
