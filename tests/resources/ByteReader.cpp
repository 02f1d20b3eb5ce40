/*
 * Reads in this class end in take, which refuses a count larger than what is left before it moves
 * the position, so a take that throws has not moved it.
 */
#include "ByteReader.h"

#include <QString>
#include <algorithm>
#include <stdexcept>

std::span<const std::uint8_t> ByteReader::take(std::size_t count) {
    if (count > bytes_.size() - position_) {
        throw std::out_of_range("read past the end of the data");
    }
    const auto taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
}

std::uint8_t ByteReader::byte() {
    return take(1)[0];
}

std::uint16_t ByteReader::word() {
    const auto bytes = take(2);
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint16_t ByteReader::peekWord() const {
    // Reading from a copy leaves this reader's position alone.
    return ByteReader(*this).word();
}

std::uint32_t ByteReader::dword() {
    // Read in its own statement, because the operands of | have no fixed order of evaluation.
    const std::uint32_t low = word();
    return low | static_cast<std::uint32_t>(word()) << 16;
}

std::string ByteReader::text() {
    std::u16string units;
    for (char16_t unit = word(); unit != 0; unit = word()) {
        units.push_back(unit);
    }
    return QString::fromStdU16String(units).toStdString();
}

void ByteReader::alignToDword() {
    constexpr std::size_t dword = 4;
    // Position 6 gives 2 bytes of padding, position 8 gives 0.
    const std::size_t padding = (dword - position_ % dword) % dword;
    take(std::min(padding, bytes_.size() - position_));
}
