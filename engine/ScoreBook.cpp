#include "engine/ScoreBook.h"

#include "engine/ScoreBookCells.h"

namespace solver {

namespace {

std::uint64_t littleEndian(const unsigned char* bytes, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t index = size; index-- > 0;) {
        value = value << 8 | bytes[index];
    }
    return value;
}

} // namespace

std::optional<ScoreBook> ScoreBook::view(std::string_view bytes, std::string& error) {
    using namespace score_book;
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
    book.seed_ = littleEndian(data + seedOffset, 4);
    book.blockLength_ = littleEndian(data + blockLengthOffset, 4);
    if (book.blockLength_ != blockLengthFor(book.count_) ||
        bytes.size() != headerSize + blocks * book.blockLength_) {
        error = "score book: " + std::to_string(bytes.size()) + " bytes do not hold " +
                std::to_string(book.count_) + " positions";
        return std::nullopt;
    }
    book.cells_ = data + headerSize;
    book.deepest_ = book.count_ == 0 ? -1 : data[depthOffset];
    return book;
}

std::optional<int> ScoreBook::findScore(const Position& position) const {
    if (position.moveCount() > deepest_) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const std::uint64_t cell :
         score_book::cellsOf(position.canonicalKey(), seed_, blockLength_)) {
        value ^= cells_[cell];
    }
    return static_cast<int>(value) - score_book::scoreBias;
}

} // namespace solver
