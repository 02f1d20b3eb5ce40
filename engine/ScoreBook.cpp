#include "engine/ScoreBook.h"

namespace solver {

namespace {

constexpr std::string_view magic = "VNTLSCOR";
constexpr std::size_t headerSize = 16;
constexpr std::size_t entrySize = 8;
constexpr std::size_t countOffset = 8;
constexpr std::size_t depthOffset = 12;
constexpr int scoreBits = 8;
constexpr int scoreBias = 64;

std::uint64_t littleEndian(const unsigned char* bytes, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t index = size; index-- > 0;) {
        value = value << 8 | bytes[index];
    }
    return value;
}

} // namespace

std::optional<ScoreBook> ScoreBook::view(std::string_view bytes, std::string& error) {
    ScoreBook book;
    if (bytes.empty()) {
        return book;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < headerSize || !bytes.starts_with(magic)) {
        error = "score book: no header";
        return std::nullopt;
    }
    book.count_ = littleEndian(data + countOffset, 4);
    if (bytes.size() != headerSize + book.count_ * entrySize) {
        error = "score book: " + std::to_string(bytes.size()) + " bytes do not hold " +
                std::to_string(book.count_) + " entries";
        return std::nullopt;
    }
    book.entries_ = data + headerSize;
    book.deepest_ = book.count_ == 0 ? -1 : data[depthOffset];
    return book;
}

std::uint64_t ScoreBook::entry(std::size_t index) const {
    return littleEndian(entries_ + index * entrySize, entrySize);
}

std::optional<int> ScoreBook::findScore(std::uint64_t canonicalKey) const {
    std::size_t low = 0;
    std::size_t high = count_;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::uint64_t key = entry(middle) >> scoreBits;
        if (key == canonicalKey) {
            return static_cast<int>(entry(middle) & 0xff) - scoreBias;
        }
        if (key < canonicalKey) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return std::nullopt;
}

} // namespace solver
