// The solver's searches that the checked build could not afford: this suite runs optimised.

#include "engine/MoveText.h"
#include "engine/ScoreBook.h"
#include "engine/ShippedBook.h"
#include "engine/Solver.h"
#include "engine/SolverScore.h"
#include "tests/engine/solver/OpenLevels.h"
#include "tests/engine/solver/RandomGames.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using solver::Position;

Position positionOf(std::string_view moves) {
    return solver::readMoves(moves).position;
}

// How a game with perfect play from a position must end, from the score alone: who completes
// four (or nobody), and with which of its discs.
struct Ending {
    bool moverWins = false;
    bool drawn = false;
    int winningDisc = 0;

    friend bool operator==(const Ending&, const Ending&) = default;
};

Ending endingOf(int score) {
    if (score == solver::drawScore) {
        return {false, true, 0};
    }
    return {score > 0, false, solver::discsPerSide + 1 - std::abs(score)};
}

// Plays from `moves` a column of the best score each turn, checking on the way that the best
// column score is the position's score, and tells how the game ended.
Ending playPrincipalLine(solver::Solver& solver, std::string moves) {
    const bool firstMoverBegan = moves.size() % 2 == 0;
    for (;;) {
        const Position position = positionOf(moves);
        const int score = *solver.solve(position);
        const solver::Analysis analysis = *solver.analyse(position);
        const auto best = std::max_element(analysis.begin(), analysis.end());
        EXPECT_EQ(*best, score) << moves;
        const solver::BestColumns bestColumns = *solver.bestColumns(position);
        for (int column = 0; column < solver::solverColumns; ++column) {
            EXPECT_EQ(bestColumns[column], analysis[column] == *best) << moves << " " << column;
        }
        const int column = static_cast<int>(best - analysis.begin());
        const bool wins = position.isWinningMove(column);
        moves += static_cast<char>('1' + column);
        if (wins) {
            const bool beganWins = moves.size() % 2 == 1;
            return {beganWins == firstMoverBegan, false, static_cast<int>(moves.size() + 1) / 2};
        }
        if (moves.size() == solver::solverCells) {
            return {false, true, 0};
        }
    }
}

TEST(SolverDeepTest, PrincipalLinesEndAsTheirScoresSay) {
    solver::Solver solver;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const std::string moves = randomOpenGame(seed, 14 + static_cast<int>(seed % 12));
        const int score = *solver.solve(positionOf(moves));
        EXPECT_EQ(playPrincipalLine(solver, moves), endingOf(score)) << moves << " " << score;
    }
}

TEST(SolverDeepTest, MirrorImagesAnalyseTheSame) {
    solver::Solver solver;
    for (std::uint64_t seed = 100; seed < 120; ++seed) {
        const std::string moves = randomOpenGame(seed, 12 + static_cast<int>(seed % 10));
        const solver::Analysis analysis = *solver.analyse(positionOf(moves));
        solver::Analysis mirror = *solver.analyse(positionOf(mirrored(moves)));
        std::reverse(mirror.begin(), mirror.end());
        EXPECT_EQ(analysis, mirror) << moves;
    }
}

} // namespace

namespace {

struct BookLine {
    std::string moves;
    int score = 0;
    std::string bestColumns;
};

std::vector<BookLine> shippedLines() {
    std::vector<BookLine> lines;
    std::istringstream text{std::string(solver::shippedBookText())};
    for (std::string line; std::getline(text, line);) {
        std::istringstream fields(line);
        BookLine entry;
        if (line.front() != ' ') {
            fields >> entry.moves;
        }
        fields >> entry.score >> entry.bestColumns;
        lines.push_back(entry);
    }
    return lines;
}

solver::BestColumns columnsOf(const std::string& digits) {
    solver::BestColumns columns{};
    for (const char digit : digits) {
        columns[digit - '1'] = true;
    }
    return columns;
}

TEST(ShippedBookTest, ReadsAndHoldsEveryPositionOfUpToTwoDiscs) {
    std::string error;
    EXPECT_TRUE(solver::OpeningBook::read(solver::shippedBookText(), error)) << error;
    const solver::OpeningBook& book = solver::shippedBook();
    for (int first = 0; first < solver::solverColumns; ++first) {
        Position position;
        position.play(first);
        EXPECT_TRUE(book.find(position)) << first + 1;
        for (int second = 0; second < solver::solverColumns; ++second) {
            Position next = position;
            next.play(second);
            EXPECT_TRUE(book.find(next)) << first + 1 << second + 1;
        }
    }
}

// Only the middle column wins for the side that begins, with its last disc.
TEST(ShippedBookTest, AnalysesTheEmptyBoard) {
    solver::Solver solver(solver::shippedBook());
    EXPECT_EQ(solver.solve(Position{}), 1);
    const solver::Analysis analysis = *solver.analyse(Position{});
    for (int column = 0; column < solver::solverColumns; ++column) {
        ASSERT_TRUE(analysis[column]);
        EXPECT_EQ(*analysis[column] > 0, column == 3) << column + 1;
    }
    EXPECT_EQ(solver.bestColumns(Position{}), columnsOf("4"));
}

// The deepest entries of one kind (with or without best columns), those a search answers
// quickly.
std::vector<BookLine> deepestLines(bool namingColumns) {
    std::vector<BookLine> lines = shippedLines();
    std::erase_if(lines,
                  [&](const BookLine& line) { return line.bestColumns.empty() == namingColumns; });
    std::size_t deepest = 0;
    for (const BookLine& line : lines) {
        deepest = std::max(deepest, line.moves.size());
    }
    std::erase_if(lines, [&](const BookLine& line) { return line.moves.size() != deepest; });
    return lines;
}

// A sample of the deepest entries against a solver without the book: two scores, and one set
// of best columns, which takes a search several times longer.
TEST(ShippedBookTest, DeepestEntriesAgreeWithTheSearch) {
    solver::Solver solver;
    const std::vector<BookLine> scores = deepestLines(false);
    for (const std::size_t index : {std::size_t{0}, scores.size() / 2}) {
        const BookLine& line = scores[index];
        EXPECT_EQ(solver.solve(positionOf(line.moves)), line.score) << line.moves;
    }
    const std::vector<BookLine> naming = deepestLines(true);
    const BookLine& named = naming.back();
    const Position position = positionOf(named.moves);
    EXPECT_EQ(solver.solve(position), named.score) << named.moves;
    EXPECT_EQ(solver.bestColumns(position), columnsOf(named.bestColumns)) << named.moves;
}

// Where the book names best columns, the positions they lead to score as the position does.
TEST(ShippedBookTest, BestColumnsLeadToTheScoreOfTheirPosition) {
    const solver::OpeningBook& book = solver::shippedBook();
    for (const BookLine& line : deepestLines(true)) {
        const Position position = positionOf(line.moves);
        for (const char column : line.bestColumns) {
            Position next = position;
            next.play(column - '1');
            const auto entry = book.find(next);
            if (entry && !position.isWinningMove(column - '1')) {
                EXPECT_EQ(entry->score, -line.score) << line.moves << column;
            }
        }
    }
}

} // namespace

namespace {

solver::ScoreBook shippedScores() {
    std::string error;
    const auto scores = solver::ScoreBook::view(solver::shippedScoreBookBytes(), error);
    EXPECT_TRUE(scores) << error;
    return scores.value_or(solver::ScoreBook{});
}

// The positions of fewer discs than the shipped score book's depth, enumerated once for the
// suite: those of its depth, far more, are reached as their columns.
const std::vector<std::vector<Reached>>& shallowerLevels() {
    static const auto levels = openLevels(shippedScores().deepestMoveCount() - 1);
    return levels;
}

// The shipped score book is what the generator promises: as many positions as a game reaches
// with up to its depth of discs, and each of fewer discs the best of its columns as the book
// scores them.
TEST(ShippedScoreBookTest, HoldsEveryPositionOfItsDepthAndEachIsTheBestOfItsColumns) {
    const solver::ScoreBook scores = shippedScores();
    const int depth = scores.deepestMoveCount();
    ASSERT_GE(depth, 2);
    std::size_t count = 0;
    std::vector<std::uint64_t> deepest;
    for (const std::vector<Reached>& level : shallowerLevels()) {
        count += level.size();
        for (const Reached& reached : level) {
            const std::optional<int> score = scores.findScore(reached.position);
            ASSERT_TRUE(score) << reached.moves;
            EXPECT_EQ(scores.bestOfColumns(reached.position), score) << reached.moves;
            if (reached.position.moveCount() + 1 < depth) {
                continue;
            }
            for (const Reached& child : openChildren(reached)) {
                deepest.push_back(child.position.canonicalKey());
            }
        }
    }
    std::sort(deepest.begin(), deepest.end());
    deepest.erase(std::unique(deepest.begin(), deepest.end()), deepest.end());
    EXPECT_EQ(scores.size(), count + deepest.size());
}

// One of the deepest positions, and its mirror image, against a solver without a book: the one of
// the quickest end, whose search is short (the generator checks a larger sample as it builds the
// book).
TEST(ShippedScoreBookTest, ADeepestEntryAgreesWithTheSearch) {
    const solver::ScoreBook scores = shippedScores();
    Reached quickest;
    int magnitude = -1;
    for (const Reached& reached : shallowerLevels().back()) {
        for (const Reached& child : openChildren(reached)) {
            if (std::abs(*scores.findScore(child.position)) > magnitude) {
                magnitude = std::abs(*scores.findScore(child.position));
                quickest = child;
            }
        }
    }
    const std::optional<int> score = scores.findScore(quickest.position);
    solver::Solver solver;
    EXPECT_EQ(solver.solve(quickest.position), score) << quickest.moves;
    EXPECT_EQ(solver.solve(positionOf(mirrored(quickest.moves))), score) << quickest.moves;
}

} // namespace
