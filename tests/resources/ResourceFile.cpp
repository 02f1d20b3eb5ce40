/*
 * Loads a whole .res file and splits it into resources, one after another until the bytes run out.
 * The constructor does all the parsing, so a file that cannot be opened or ends inside a resource
 * throws and leaves no object behind. Lookups are linear searches that hand out pointers into the
 * stored list, valid while the ResourceFile lives.
 */
#include "ResourceFile.h"

#include "ByteReader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

constexpr std::uint16_t numberMarker = 0xFFFF;

ResourceId readId(ByteReader& reader) {
    // Peeks, because without the marker this word is already the first character of the text.
    if (reader.peekWord() == numberMarker) {
        reader.word();
        return {reader.word(), {}};
    }
    return {0, reader.text()};
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each resource is a header (sizes, type, name, flags, language) followed by its data, both
// padded to whole double words.
Resource readResource(ByteReader& reader) {
    const std::size_t start = reader.position();
    const std::uint32_t dataSize = reader.dword();
    const std::uint32_t headerSize = reader.dword();
    Resource resource;
    resource.type = readId(reader);
    resource.name = readId(reader);
    reader.alignToDword();
    reader.dword(); // data version
    reader.word();  // memory flags
    resource.language = reader.word();
    // Skips the rest of the header. With two numeric ids 24 bytes have been read, so a header of
    // 32 leaves 8. A size below what was read wraps to a huge count, which take refuses.
    reader.take(headerSize - (reader.position() - start));
    const auto data = reader.take(dataSize);
    // Copied, since the file's bytes are gone once the constructor returns.
    resource.data.assign(data.begin(), data.end());
    reader.alignToDword();
    return resource;
}

} // namespace

ResourceFile::ResourceFile(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = readFile(path);
    ByteReader reader(bytes);
    while (!reader.atEnd()) {
        resources_.push_back(readResource(reader));
    }
}

const Resource* ResourceFile::find(const ResourceId& type, const ResourceId& name) const {
    const auto found = std::find_if(resources_.begin(), resources_.end(), [&](const Resource& r) {
        return r.type == type && r.name == name;
    });
    return found == resources_.end() ? nullptr : &*found;
}

std::vector<const Resource*> ResourceFile::ofType(const ResourceId& type) const {
    std::vector<const Resource*> found;
    for (const Resource& resource : resources_) {
        if (resource.type == type) {
            found.push_back(&resource);
        }
    }
    return found;
}
