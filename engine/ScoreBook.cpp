/*
 * Checks a score book's header and length once, then answers look-ups straight from the caller's
 * bytes. view sets the fields that findScore reads: seed and block length choose the cells, and
 * their XOR less the bias counts as a score only within the range for that number of discs.
 * bestOfColumns asks findScore about each position one disc on and negates the answers, which are
 * the opponent's.
 */
#include "engine/ScoreBook.h"

#include "engine/ScoreBookCells.h"
#include "engine/SolverScore.h"

#include <algorithm>

namespace solver {

namespace {

std::uint64_t littleEndian(const unsigned char* bytes, std::size_t size) {
    std::uint64_t value = 0;
    // Runs from the last byte down, so the first ends lowest: bytes 2C 01 give 0x012C, or 300.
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
    if (book.seed_ >= seedLimit) {
        error = "score book: the seed " + std::to_string(book.seed_) + " is beyond the hash's";
        return std::nullopt;
    }
    // The exact length keeps each cell that cellsOf picks inside the bytes: 100 positions need
    // blocks of 52 cells, so 24 + 156 = 180 bytes.
    if (book.blockLength_ != blockLengthFor(book.count_) ||
        bytes.size() != headerSize + blocks * book.blockLength_) {
        error = "score book: " + std::to_string(bytes.size()) + " bytes do not hold " +
                std::to_string(book.count_) + " positions";
        return std::nullopt;
    }
    book.cells_ = data + headerSize;
    // -1 lies below any move count, so findScore returns before it reads a cell.
    book.deepest_ = book.count_ == 0 ? -1 : data[depthOffset];
    return book;
}

std::optional<int> ScoreBook::findScore(const Position& position) const {
    const int moves = position.moveCount();
    if (moves > deepest_ || position.lastMoveWon()) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const std::uint64_t cell :
         score_book::cellsOf(position.canonicalKey(), seed_, blockLength_)) {
        value ^= cells_[cell];
    }
    const int score = static_cast<int>(value) - score_book::scoreBias;
    if (score < lossNextScore(moves) || score > winNowScore(moves)) {
        return std::nullopt;
    }
    return score;
}

std::optional<int> ScoreBook::bestOfColumns(const Position& position) const {
    if (position.canWinNext()) {
        return winNowScore(position.moveCount()); // no column scores higher
    }
    std::optional<int> best;
    for (int column = 0; column < solverColumns; ++column) {
        if (!position.canPlay(column)) {
            continue;
        }
        Position next = position;
        next.play(column);
        const std::optional<int> score = findScore(next);
        // One missing score voids the whole answer, since that column might have been the best.
        if (!score) {
            return std::nullopt;
        }
        best = std::max(best.value_or(-*score), -*score);
    }
    return best;
}

} // namespace solver
