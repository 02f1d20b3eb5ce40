/*
 * Parses a Windows version record in two passes: readBlock turns the nested bytes into a tree of
 * blocks, then parse checks the root's key and hands the root's value and the known children to
 * the functions that fill VersionInfo. The blocks only view the caller's bytes, which must stay
 * alive during the parse; the text and numbers are converted on the way into the result. Data that
 * ends too early throws from ByteReader.
 */
#include "VersionInfo.h"

#include "ByteReader.h"

#include <QString>
#include <stdexcept>

namespace {

constexpr std::uint16_t textValue = 1;

// Every level of the record is the same kind of block: its length, the length and type of its
// value, a key, the value, then child blocks up to the length; each part starts on a double word.
struct Block {
    std::string key;
    std::uint16_t type = 0;
    std::span<const std::uint8_t> value;
    std::vector<Block> children;
};

Block readBlock(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    const std::uint16_t length = reader.word();
    const std::uint16_t valueLength = reader.word();
    Block block;
    block.type = reader.word();
    block.key = reader.text();
    reader.alignToDword();
    // A text value counts UTF-16 units, a binary one bytes.
    block.value = reader.take(block.type == textValue ? valueLength * 2u : valueLength);
    reader.alignToDword();
    // Stops at the block's own length, so bytes after it are not taken for children.
    while (reader.position() < length) {
        const std::size_t childStart = reader.position();
        // A throwaway reader looks at the child's length without moving this one. A length of 0
        // gives the child an empty span, whose first read throws, so the loop cannot stand still.
        const std::uint16_t childLength = ByteReader(bytes.subspan(childStart)).word();
        block.children.push_back(readBlock(bytes.subspan(childStart, childLength)));
        reader.take(childLength);
        // A child's length leaves out the padding after it: one of 30 bytes at position 40 ends at
        // 70, and the next starts at 72. Since children start on a multiple of four, their own
        // alignment agrees with the parent's.
        reader.alignToDword();
    }
    return block;
}

// A text value, with or without its terminating NUL.
std::string textOf(std::span<const std::uint8_t> value) {
    std::u16string units;
    for (ByteReader reader(value); !reader.atEnd();) {
        const char16_t unit = reader.word();
        if (unit == 0) {
            break;
        }
        units.push_back(unit);
    }
    return QString::fromStdU16String(units).toStdString();
}

void readFixedPart(VersionInfo& info, std::span<const std::uint8_t> value) {
    ByteReader reader(value);
    info.signature = reader.dword();
    reader.dword(); // structure version
    // The high double word comes first, each with two parts: 0x00010002 and 0x00030004 give 1, 2,
    // 3, 4. File and product version share this layout and must be read in this order.
    const auto readVersion = [&reader] {
        const std::uint32_t high = reader.dword();
        const std::uint32_t low = reader.dword();
        return std::array<std::uint16_t, 4>{
            static_cast<std::uint16_t>(high >> 16), static_cast<std::uint16_t>(high & 0xFFFF),
            static_cast<std::uint16_t>(low >> 16), static_cast<std::uint16_t>(low & 0xFFFF)};
    };
    info.fileVersion = readVersion();
    info.productVersion = readVersion();
    info.fileFlagsMask = reader.dword();
    info.fileFlags = reader.dword();
    info.fileOs = reader.dword();
    info.fileType = reader.dword();
    info.fileSubtype = reader.dword();
}

void readStringFileInfo(VersionInfo& info, const Block& block) {
    for (const Block& table : block.children) {
        // These names refer to the entry just added, so what follows fills the stored table
        // directly.
        auto& [key, strings] = info.stringTables.emplace_back();
        key = table.key;
        for (const Block& string : table.children) {
            strings.emplace_back(string.key, textOf(string.value));
        }
    }
}

void readVarFileInfo(VersionInfo& info, const Block& block) {
    for (const Block& var : block.children) {
        ByteReader reader(var.value);
        while (!reader.atEnd()) {
            // A translation is a pair of words. The first is read in its own statement to fix the
            // order, and a value that ends after it throws.
            const std::uint16_t language = reader.word();
            info.translations.emplace_back(language, reader.word());
        }
    }
}

} // namespace

VersionInfo VersionInfo::parse(std::span<const std::uint8_t> data) {
    const Block root = readBlock(data);
    // Checked before the fixed part is read, so that other data is reported by its key.
    if (root.key != "VS_VERSION_INFO") {
        throw std::runtime_error("not a version record: " + root.key);
    }
    VersionInfo info;
    readFixedPart(info, root.value);
    for (const Block& child : root.children) {
        if (child.key == "StringFileInfo") {
            readStringFileInfo(info, child);
        } else if (child.key == "VarFileInfo") {
            // Children with any other key are skipped without an error.
            readVarFileInfo(info, child);
        }
    }
    return info;
}
