/*
 * Converts numbers and text to a registry value's data bytes, and such bytes back to a number;
 * shifts fix the byte order, so the host's own order does not matter.
 */
#include "toolkit/registry/RegistryValue.h"

#include <utility>

namespace registry {

namespace {

constexpr int kByteBits = 8;
constexpr std::uint8_t kTerminator = 0;

} // namespace

RegistryValue dwordValue(std::string name, std::uint32_t number) {
    std::vector<std::uint8_t> data;
    for (std::size_t i = 0; i < kDwordBytes; ++i) {
        // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
        data.push_back(static_cast<std::uint8_t>(number >> (i * kByteBits)));
    }
    return RegistryValue{std::move(name), kRegDword, std::move(data)};
}

RegistryValue stringValue(std::string name, const std::string& text) {
    std::vector<std::uint8_t> data(text.begin(), text.end());
    // The terminator counts towards the data size, so empty text still gives one byte.
    data.push_back(kTerminator);
    return RegistryValue{std::move(name), kRegString, std::move(data)};
}

std::uint32_t littleEndianNumber(std::span<const std::uint8_t> bytes) {
    std::uint32_t number = 0;
    // Bytes after the fourth are ignored and no bytes give 0; 34 12 reads as 0x1234.
    for (std::size_t i = 0; i < bytes.size() && i < kDwordBytes; ++i) {
        number |= static_cast<std::uint32_t>(bytes[i]) << (i * kByteBits);
    }
    return number;
}

} // namespace registry
