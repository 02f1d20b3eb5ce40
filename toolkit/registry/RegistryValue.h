#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace registry {

// The registry's value types that the file gives a form of their own; every other type is kept
// by its number.
enum RegistryType : std::uint32_t {
    kRegNone = 0,
    kRegString = 1,
    kRegBinary = 3,
    kRegDword = 4,
};

// A REG_DWORD's data size.
constexpr std::size_t kDwordBytes = 4;

// One named value: its type and its data bytes exactly as the registry would hold them. An
// empty name is the key's default value.
struct RegistryValue {
    std::string name;
    std::uint32_t type = kRegNone;
    std::vector<std::uint8_t> data;
};

// A REG_DWORD of 4 bytes, stored little-endian like the registry.
RegistryValue dwordValue(std::string name, std::uint32_t number);
// A REG_SZ: the text's bytes and one terminator byte.
RegistryValue stringValue(std::string name, const std::string& text);
// Up to 4 bytes as a little-endian number; missing high bytes are zero.
std::uint32_t littleEndianNumber(std::span<const std::uint8_t> bytes);

} // namespace registry
