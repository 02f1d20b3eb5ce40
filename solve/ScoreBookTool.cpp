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
#include "engine/SolverScore.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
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
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) {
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

std::vector<ScoredPosition> readScores() {
    std::vector<ScoredPosition> scores;
    std::string line;
    while (std::getline(std::cin, line)) {
        scores.push_back(scoredPositionOf(line, scores.size()));
    }
    return scores;
}

void pack(int depth, const std::string& path) {
    std::vector<solver::ScoreEntry> entries;
    const std::vector<ScoredPosition> scores = readScores();
    for (std::size_t index = 0; index < scores.size(); ++index) {
        const solver::Position& position = scores[index].position;
        if (position.lastMoveWon() || position.moveCount() > depth) {
            throw lineFault(index, position.lastMoveWon() ? "a finished game"
                                                          : "more discs than the depth");
        }
        entries.push_back({position.canonicalKey(), scores[index].score});
    }
    const std::string bytes = solver::scoreBookBytes(std::move(entries), depth);
    std::ofstream file(path, std::ios::binary);
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

solver::ScoreBook viewed(const std::string& bytes) {
    std::string error;
    const std::optional<solver::ScoreBook> book = solver::ScoreBook::view(bytes, error);
    if (!book) {
        throw std::runtime_error(error);
    }
    return *book;
}

// The best of the columns of `position` as the book scores the positions they lead to, a four
// at once scoring as it does.
int bestOfColumns(const solver::ScoreBook& book, const solver::Position& position) {
    std::optional<int> best;
    for (int column = 0; column < solver::solverColumns; ++column) {
        if (!position.canPlay(column)) {
            continue;
        }
        solver::Position next = position;
        next.play(column);
        const int score = position.isWinningMove(column)
                              ? solver::winNowScore(position.moveCount())
                              : -book.findScore(next).value_or(-solver::discsPerSide);
        best = std::max(best.value_or(score), score);
    }
    return best.value_or(solver::drawScore);
}

void check(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (!file || !(bytes << file.rdbuf())) {
        throw std::runtime_error("cannot read " + path);
    }
    const std::string bookBytes = bytes.str();
    const solver::ScoreBook book = viewed(bookBytes);
    const std::vector<ScoredPosition> scores = readScores();
    if (book.size() != scores.size()) {
        throw std::runtime_error("the book holds " + std::to_string(book.size()) +
                                 " positions, not " + std::to_string(scores.size()));
    }
    for (std::size_t index = 0; index < scores.size(); ++index) {
        const auto& [position, score] = scores[index];
        if (position.lastMoveWon() || book.findScore(position) != score) {
            throw lineFault(index, "the book holds another score");
        }
        if (position.moveCount() < book.deepestMoveCount() &&
            bestOfColumns(book, position) != score) {
            throw lineFault(index, "not the best of its columns");
        }
    }
    std::cout << scores.size() << " positions as the book holds them, each of fewer discs than "
              << book.deepestMoveCount() << " the best of its columns\n";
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
