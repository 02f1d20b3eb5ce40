/*
 * Packs the lines of a book into 64-bit words and answers look-ups by binary search over them.
 * Each line is replayed with readMoves and checked, and its key goes into the top bits, so that
 * sorting the words sorts the keys. Best columns are stored for the canonical position and flipped
 * back when the position asked for is its mirror image. Look-ups try the score book first; the
 * first one that needs an unread text reads it.
 */
#include "engine/OpeningBook.h"

#include "engine/MoveText.h"

#include <algorithm>
#include <charconv>

namespace solver {

namespace {

constexpr int scoreBits = 8;
constexpr int columnsBits = solverColumns;
constexpr int keyShift = scoreBits + columnsBits;
constexpr std::uint64_t scoreMask = (1u << scoreBits) - 1;
constexpr std::uint64_t columnsMask = (1u << columnsBits) - 1;
// The score is stored biased to stay positive.
constexpr int scoreBias = 64;
constexpr int scoreLimit = 21;

// With the bias, scores -21 to 21 are stored as 43 to 85, which fit the eight score bits. The key
// may use at most 49 bits, since the shift by 15 drops any higher ones.
std::uint64_t entryOf(std::uint64_t key, std::uint64_t columns, int score) {
    return key << keyShift | columns << scoreBits | static_cast<std::uint64_t>(score + scoreBias);
}

// Column k trades places with column 6 - k: 0b0000101 becomes 0b1010000. Applied twice it gives
// the original back, so it serves both storing and look-up.
std::uint64_t mirrorColumns(std::uint64_t columns) {
    std::uint64_t mirrored = 0;
    for (int column = 0; column < solverColumns; ++column) {
        if ((columns >> column & 1) != 0) {
            mirrored |= std::uint64_t{1} << (solverColumns - 1 - column);
        }
    }
    return mirrored;
}

std::string lineFault(std::size_t number, const std::string& reason) {
    return "book line " + std::to_string(number) + ": " + reason;
}

std::optional<int> scoreOf(std::string_view text) {
    int score = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), score);
    // The end check refuses trailing characters, as in "5x"; an empty text or an overflowing
    // number sets the failure.
    if (failure != std::errc{} || end != text.data() + text.size() || score < -scoreLimit ||
        score > scoreLimit) {
        return std::nullopt;
    }
    return score;
}

// The columns of `digits` as bits, column 1 lowest; nothing unless each is a playable column.
std::optional<std::uint64_t> columnsOf(std::string_view digits, const Position& position) {
    // Empty digits give 0, not a failure: that is how an entry without best columns is kept. A
    // repeated digit sets the same bit again.
    std::uint64_t columns = 0;
    for (const char digit : digits) {
        const int column = digit - '1';
        if (column < 0 || column >= solverColumns || !position.canPlay(column)) {
            return std::nullopt;
        }
        columns |= std::uint64_t{1} << column;
    }
    return columns;
}

// One line's fields: the moves, the score and the best columns (empty when not named).
struct LineFields {
    std::string_view moves;
    std::string_view score;
    std::string_view columns;
};

// Splits at the first two spaces: "44 -2 4" gives "44", "-2" and "4". A further space stays in the
// columns, where columnsOf refuses it. The views point into the caller's text.
std::optional<LineFields> fieldsOf(std::string_view line) {
    const std::size_t first = line.find(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    LineFields fields{line.substr(0, first), line.substr(first + 1), {}};
    const std::size_t second = fields.score.find(' ');
    if (second != std::string_view::npos) {
        fields.columns = fields.score.substr(second + 1);
        fields.score = fields.score.substr(0, second);
    }
    return fields;
}

// The entries of the lines of `text` in key order, and the most discs of any; on a bad line,
// nothing, and `error` says which line and why.
struct ReadText {
    std::vector<std::uint64_t> entries;
    int deepest = -1;
};

std::optional<ReadText> readText(std::string_view text, std::string& error) {
    ReadText read;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        // For a last line without a line end, find gives npos, which the minimum turns into the
        // rest of the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::optional<LineFields> fields = fieldsOf(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!fields) {
            error = lineFault(number, "no score");
            return std::nullopt;
        }
        const MovesRead moves = readMoves(fields->moves);
        if (!moves.error.empty()) {
            error = lineFault(number, moves.error);
            return std::nullopt;
        }
        const std::optional<int> score = scoreOf(fields->score);
        const std::optional<std::uint64_t> columns = columnsOf(fields->columns, moves.position);
        if (!score || !columns) {
            error = lineFault(number, score ? "bad columns" : "bad score");
            return std::nullopt;
        }
        const Position& position = moves.position;
        // deepestMoveCountOf looks at the last line alone, so lines out of this order would give
        // it a wrong depth.
        if (position.moveCount() < read.deepest) {
            error = lineFault(number, "fewer discs than the line before");
            return std::nullopt;
        }
        const bool mirrored = position.key() != position.canonicalKey();
        read.entries.push_back(entryOf(position.canonicalKey(),
                                       mirrored ? mirrorColumns(*columns) : *columns, *score));
        read.deepest = position.moveCount();
    }
    // The lines come by disc count, but the binary search in entryFor needs key order.
    std::sort(read.entries.begin(), read.entries.end());
    return read;
}

int scoreOfEntry(std::uint64_t entry) {
    return static_cast<int>(entry & scoreMask) - scoreBias;
}

// The best columns an entry names for `position`, its own or its mirror image; nothing when it
// names none.
std::optional<BestColumns> bestColumnsOf(std::uint64_t entry, const Position& position) {
    std::uint64_t columns = entry >> scoreBits & columnsMask;
    if (columns == 0) {
        return std::nullopt;
    }
    if (position.key() != position.canonicalKey()) {
        columns = mirrorColumns(columns);
    }
    BestColumns best{};
    for (int column = 0; column < solverColumns; ++column) {
        best[column] = (columns >> column & 1) != 0;
    }
    return best;
}

} // namespace

std::optional<OpeningBook> OpeningBook::read(std::string_view text, std::string& error) {
    std::optional<ReadText> read = readText(text, error);
    if (!read) {
        return std::nullopt;
    }
    OpeningBook book;
    // The unread text stays empty here, so entries() keeps these entries and reads nothing over
    // them.
    book.text_->entries = std::move(read->entries);
    book.deepest_ = read->deepest;
    return book;
}

OpeningBook OpeningBook::readOnFirstNeed(std::string_view text) {
    OpeningBook book;
    book.text_->unread = text;
    book.deepest_ = deepestMoveCountOf(text);
    return book;
}

int OpeningBook::deepestMoveCountOf(std::string_view text) {
    // Without this, the part after the last line end would be empty and the depth -1.
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    // Past the last line end, or from the start when there is none.
    const std::string_view lastLine = text.substr(text.rfind('\n') + 1);
    const std::optional<LineFields> fields = fieldsOf(lastLine);
    // Each move is one digit.
    return fields ? static_cast<int>(fields->moves.size()) : -1;
}

const std::vector<std::uint64_t>& OpeningBook::entries() const {
    // Copies of a book share the Text, so whichever asks first reads for all. A bad text leaves no
    // entries, and its error is dropped.
    std::call_once(text_->read, [this] {
        if (!text_->unread.empty()) {
            std::string error;
            text_->entries = readText(text_->unread, error).value_or(ReadText{}).entries;
        }
    });
    return text_->entries;
}

std::optional<std::uint64_t> OpeningBook::entryFor(const Position& position) const {
    if (position.moveCount() > deepest_) {
        return std::nullopt; // no need to read the text for it
    }
    const std::vector<std::uint64_t>& entries = this->entries();
    const std::uint64_t canonicalKey = position.canonicalKey();
    // No columns and a stored score of 0 make the lowest word this key can have, so the search
    // stops at the key's first entry if there is one. Otherwise it stops at a higher key or the
    // end, which the test below catches.
    const auto found =
        std::lower_bound(entries.begin(), entries.end(), entryOf(canonicalKey, 0, -scoreBias));
    if (found == entries.end() || *found >> keyShift != canonicalKey) {
        return std::nullopt;
    }
    return *found;
}

std::optional<int> OpeningBook::findScore(const Position& position) const {
    if (const std::optional<int> score = scores_.findScore(position)) {
        return score;
    }
    const std::optional<std::uint64_t> entry = entryFor(position);
    return entry ? std::optional<int>(scoreOfEntry(*entry)) : std::nullopt;
}

// The text is consulted even when the score book knows the score, because best columns come only
// from there. When both hold a score, the score book's is returned.
std::optional<BookEntry> OpeningBook::find(const Position& position) const {
    const std::optional<int> score = scores_.findScore(position);
    const std::optional<std::uint64_t> entry = entryFor(position);
    if (!entry) {
        return score ? std::optional<BookEntry>(BookEntry{*score, std::nullopt}) : std::nullopt;
    }
    return BookEntry{score.value_or(scoreOfEntry(*entry)), bestColumnsOf(*entry, position)};
}

} // namespace solver
