#include "engine/OpeningBook.h"

#include "engine/MoveText.h"

#include <algorithm>
#include <charconv>

namespace solver {

namespace {

// An entry is the key over a byte of score, biased to stay positive.
constexpr int scoreBits = 8;
constexpr int scoreBias = 64;
constexpr int scoreLimit = 21;

std::uint64_t entryOf(std::uint64_t key, int score) {
    return key << scoreBits | static_cast<std::uint64_t>(score + scoreBias);
}

std::string lineFault(std::size_t number, const std::string& reason) {
    return "book line " + std::to_string(number) + ": " + reason;
}

std::optional<int> scoreOf(std::string_view text) {
    int score = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (failure != std::errc{} || end != text.data() + text.size() || score < -scoreLimit ||
        score > scoreLimit) {
        return std::nullopt;
    }
    return score;
}

} // namespace

std::optional<OpeningBook> OpeningBook::read(std::string_view text, std::string& error) {
    OpeningBook book;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t space = line.rfind(' ');
        if (space == std::string_view::npos) {
            error = lineFault(number, "no score");
            return std::nullopt;
        }
        const MovesRead moves = readMoves(line.substr(0, space));
        const std::optional<int> score = scoreOf(line.substr(space + 1));
        if (!moves.error.empty() || !score) {
            error = lineFault(number, moves.error.empty() ? "bad score" : moves.error);
            return std::nullopt;
        }
        book.entries_.push_back(entryOf(moves.position.canonicalKey(), *score));
        book.deepest_ = std::max(book.deepest_, moves.position.moveCount());
    }
    std::sort(book.entries_.begin(), book.entries_.end());
    return book;
}

std::optional<int> OpeningBook::find(std::uint64_t canonicalKey) const {
    const auto found =
        std::lower_bound(entries_.begin(), entries_.end(), entryOf(canonicalKey, -scoreBias));
    if (found == entries_.end() || *found >> scoreBits != canonicalKey) {
        return std::nullopt;
    }
    return static_cast<int>(*found & ((1u << scoreBits) - 1)) - scoreBias;
}

} // namespace solver
