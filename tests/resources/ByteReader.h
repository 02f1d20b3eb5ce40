#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Reads little-endian fields from a block of bytes; reading past its end throws, so a
// malformed file fails the test instead of reading stray memory.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t byte();
    std::uint16_t word();
    std::uint32_t dword();
    std::uint16_t peekWord() const;
    std::span<const std::uint8_t> take(std::size_t count);
    // A NUL-terminated UTF-16 text.
    std::string text();
    // Skips to the next multiple of four from the start of the block; the padding after the
    // last field of a block may be left out.
    void alignToDword();

    std::size_t position() const { return position_; }
    bool atEnd() const { return position_ >= bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};
