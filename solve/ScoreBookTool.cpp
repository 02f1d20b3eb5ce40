// vantel-score-book: writes the score book, and checks a written one, for the book's generator
// (scripts/make-opening-book). Both read the positions' scores from standard input, one a line
// as vantel-solve prints them: the columns played, a space and the score.
//
//   vantel-score-book pack DEPTH BOOK   writes the book of these positions, of up to DEPTH discs
//   vantel-score-book check BOOK        fails unless BOOK holds these positions, and only them,
//                                       with these scores, and each of fewer discs than its
//                                       depth is the best of its columns

#include "engine/MoveText.h"
#include "engine/ScoreBook.h"
#include "engine/ScoreBookWriter.h"
#include "solve/LineInput.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct ScoredPosition {
    solver::Position position;
    int score = 0;
};

// What is wrong with the line of standard input at `index`, counted from 0.
std::runtime_error lineFault(std::size_t index, const std::string& reason) {
    return std::runtime_error("line " + std::to_string(index + 1) + ": " + reason);
}

std::optional<int> numberOf(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return number;
}

ScoredPosition scoredPositionOf(std::string_view line, std::size_t index) {
    const std::size_t space = line.rfind(' ');
    if (space == std::string_view::npos) {
        throw lineFault(index, "no score");
    }
    const solver::MovesRead moves = solver::readMoves(line.substr(0, space));
    if (!moves.error.empty()) {
        throw lineFault(index, moves.error);
    }
    const std::optional<int> score = numberOf(line.substr(space + 1));
    if (!score) {
        throw lineFault(index, "bad score");
    }
    return {moves.position, *score};
}

// Every line's position and score; fails on a line of a finished game, of more discs than
// `depth`, or of a position that a line before gave already (itself or its mirror image).
std::vector<ScoredPosition> readScores(int depth) {
    std::vector<ScoredPosition> scores;
    std::vector<std::pair<std::uint64_t, std::size_t>> keys;
    std::string line;
    while (readLine(std::cin, line)) {
        const std::size_t index = scores.size();
        const ScoredPosition scored = scoredPositionOf(line, index);
        if (scored.position.lastMoveWon() || scored.position.moveCount() > depth) {
            throw lineFault(index, scored.position.lastMoveWon() ? "a finished game"
                                                                 : "more discs than the depth");
        }
        scores.push_back(scored);
        keys.emplace_back(scored.position.canonicalKey(), index);
    }
    std::sort(keys.begin(), keys.end());
    const auto twice = std::adjacent_find(
        keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first == b.first; });
    if (twice != keys.end()) {
        throw lineFault((twice + 1)->second,
                        "the position of line " + std::to_string(twice->second + 1) + " again");
    }
    return scores;
}

void pack(int depth, const std::string& path) {
    std::vector<solver::ScoreEntry> entries;
    for (const auto& [position, score] : readScores(depth)) {
        entries.push_back({position.canonicalKey(), score});
    }
    const std::string bytes = solver::scoreBookBytes(std::move(entries), depth);
    std::ofstream file(path, std::ios::binary);
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (!file || !(bytes << file.rdbuf())) {
        throw std::runtime_error("cannot read " + path);
    }
    return bytes.str();
}

void check(const std::string& path) {
    const std::string bytes = fileBytes(path);
    std::string error;
    const std::optional<solver::ScoreBook> book = solver::ScoreBook::view(bytes, error);
    if (!book) {
        throw std::runtime_error(error);
    }
    const int depth = book->deepestMoveCount();
    const std::vector<ScoredPosition> scores = readScores(depth);
    if (book->size() != scores.size()) {
        throw std::runtime_error("the book holds " + std::to_string(book->size()) +
                                 " positions, not " + std::to_string(scores.size()));
    }
    for (std::size_t index = 0; index < scores.size(); ++index) {
        const auto& [position, score] = scores[index];
        if (book->findScore(position) != score) {
            throw lineFault(index, "the book holds another score");
        }
        if (position.moveCount() < depth && book->bestOfColumns(position) != score) {
            throw lineFault(index, "not the best of its columns");
        }
    }
    std::cout << scores.size() << " positions as the book holds them, each of fewer discs than "
              << depth << " the best of its columns\n";
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        const std::optional<int> depth =
            arguments.size() == 3 ? numberOf(arguments[1]) : std::nullopt;
        if (arguments.size() == 3 && arguments[0] == "pack" && depth &&
            *depth <= solver::solverCells && *depth >= 0) {
            pack(*depth, arguments[2]);
        } else if (arguments.size() == 2 && arguments[0] == "check") {
            check(arguments[1]);
        } else {
            std::cerr << "Usage: vantel-score-book pack DEPTH BOOK | check BOOK\n";
            return 2;
        }
    } catch (const std::exception& fault) {
        std::cerr << "vantel-score-book: " << fault.what() << '\n';
        return 1;
    }
    return 0;
}
