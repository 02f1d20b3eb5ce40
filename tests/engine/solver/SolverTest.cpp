#include "engine/Solver.h"

#include "engine/MoveText.h"
#include "engine/OpeningBook.h"
#include "engine/ScoreBookWriter.h"
#include "tests/engine/AllocationCounter.h"
#include "tests/engine/solver/PlainSearch.h"
#include "tests/engine/solver/RandomGames.h"
#include "tests/support/BoardPicture.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using solver::Position;

Position positionOf(std::string_view moves) {
    const solver::MovesRead read = solver::readMoves(moves);
    EXPECT_EQ(read.error, "") << moves;
    return read.position;
}

int signOf(int score) {
    return (score > 0) - (score < 0);
}

// The columns of the analysis's best score.
solver::BestColumns bestOf(const solver::Analysis& analysis) {
    const auto best = *std::max_element(analysis.begin(), analysis.end());
    solver::BestColumns columns{};
    for (int column = 0; column < solver::solverColumns; ++column) {
        columns[column] = analysis[column] && analysis[column] == best;
    }
    return columns;
}

struct ScoreCase {
    const char* moves;
    int score;
};

TEST(SolverTest, ScoresFollowTheConvention) {
    const ScoreCase cases[] = {
        {"121212", 18},   // the side to move wins with its 4th disc
        {"1212121", -18}, // the other side's 4th disc has won
        {"4455", 18},     // an open three on the bottom row: the 4th disc completes four
    };
    solver::Solver solver;
    for (const ScoreCase& item : cases) {
        EXPECT_EQ(solver.solve(positionOf(item.moves)), item.score) << item.moves;
        EXPECT_EQ(solver.solveWeak(positionOf(item.moves)), signOf(item.score)) << item.moves;
    }
}

// Near the end a search of every line of play is the independent answer: the score, its sign
// and the score of every column.
TEST(SolverTest, AgreesWithAnExhaustiveSearchNearTheEnd) {
    solver::Solver solver;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        const std::string moves = randomOpenGame(seed, 33 + static_cast<int>(seed % 3));
        const Position position = positionOf(moves);
        const int expected = plainScore(moves);
        EXPECT_EQ(solver.solve(position), expected) << moves;
        EXPECT_EQ(solver.solveWeak(position), signOf(expected)) << moves;

        const solver::Analysis analysis = *solver.analyse(position);
        EXPECT_EQ(*solver.bestColumns(position), bestOf(analysis)) << moves;
        for (int column = 0; column < solver::solverColumns; ++column) {
            const std::string next = moves + static_cast<char>('1' + column);
            if (!position.canPlay(column)) {
                EXPECT_FALSE(analysis[column]) << next;
            } else if (position.isWinningMove(column)) {
                EXPECT_EQ(analysis[column], solver.solve(position)) << next;
            } else {
                EXPECT_EQ(analysis[column], -plainScore(next)) << next;
            }
        }
    }
}

// Each column's score is told once, as the analysis then gives it, whether the columns are
// searched one after the other or at once near the start.
TEST(SolverTest, AnAnalysisTellsEachColumnsScoreAsItComes) {
    for (const std::string& moves : {std::string("2526123626"), randomOpenGame(5, 30)}) {
        solver::Solver solver;
        std::mutex toldLock;
        solver::Analysis told;
        int tellings = 0;
        const solver::Analysis analysis =
            *solver.analyse(positionOf(moves), {}, [&](int column, int score) {
                const std::lock_guard lock(toldLock);
                told[column] = score;
                ++tellings;
            });
        EXPECT_EQ(told, analysis) << moves;
        EXPECT_EQ(tellings, std::count_if(analysis.begin(), analysis.end(),
                                          [](const std::optional<int>& score) { return score; }))
            << moves;
    }
}

TEST(SolverTest, MirrorImagesScoreTheSame) {
    solver::Solver solver;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const std::string moves = randomOpenGame(seed, 26);
        const solver::Analysis analysis = *solver.analyse(positionOf(moves));
        solver::Analysis mirror = *solver.analyse(positionOf(mirrored(moves)));
        std::reverse(mirror.begin(), mirror.end());
        EXPECT_EQ(analysis, mirror) << moves;
        EXPECT_EQ(solver.solve(positionOf(moves)), solver.solve(positionOf(mirrored(moves))));
    }
}

// The search keys a position by the smaller of its key and its mirror image's, kept as the game
// goes and worked out a move ahead without playing it: every way must give the same key.
TEST(SolverTest, APositionAndItsMirrorImageShareOneKeyHoweverReached) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const std::string moves = randomOpenGame(seed, static_cast<int>(seed * 3));
        const Position position = positionOf(moves);
        const Position rebuilt(position.moverDiscs(), position.occupied() ^ position.moverDiscs());
        EXPECT_EQ(rebuilt.canonicalKey(), position.canonicalKey()) << moves;
        EXPECT_EQ(positionOf(mirrored(moves)).canonicalKey(), position.canonicalKey()) << moves;
        for (int column = 0; column < solver::solverColumns; ++column) {
            if (position.canPlay(column)) {
                Position next = position;
                next.play(column);
                EXPECT_EQ(position.canonicalKeyAfter(column), next.canonicalKey()) << moves;
            }
        }
    }
}

TEST(SolverTest, AnalysisHasNoScoreOnceTheGameIsOver) {
    solver::Solver solver;
    EXPECT_EQ(*solver.analyse(positionOf("1212121")), solver::Analysis{});
    EXPECT_EQ(*solver.bestColumns(positionOf("1212121")), solver::BestColumns{});
}

TEST(SolverTest, SearchesWithoutAllocatingOnceTheTableIsThere) {
    solver::Solver solver;
    const Position first = positionOf(randomOpenGame(1, 20));
    const Position second = positionOf(randomOpenGame(2, 18));
    const std::optional<int> firstScore = solver.solve(first);
    const std::size_t before = heapAllocations();
    const std::optional<int> secondScore = solver.solve(second);
    const std::optional<solver::Analysis> analysis = solver.analyse(second);
    EXPECT_EQ(heapAllocations(), before);
    EXPECT_TRUE(firstScore && secondScore && analysis);
}

// The empty board takes far longer than the test: only a stop ends it.
TEST(SolverTest, AStopFromAnotherThreadEndsTheJobWithNothing) {
    solver::Solver solver;
    std::optional<int> score = 0;
    std::jthread worker([&](std::stop_token stop) { score = solver.solve(Position{}, stop); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    worker.request_stop();
    worker.join();
    EXPECT_FALSE(score);

    // What the stopped job left in the table is sound.
    const std::string moves = randomOpenGame(5, 34);
    EXPECT_EQ(solver.solve(positionOf(moves)), plainScore(moves));
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_FALSE(solver.analyse(Position{}, stopped.get_token()));
}

struct MovesCase {
    std::string_view moves;
    const char* error;
};

TEST(MoveTextTest, TellsWhyMovesAreNoGame) {
    const MovesCase cases[] = {
        {"", ""},
        {"4444443", ""},
        {"12a4", "move 3: 'a' is not a column (1 to 7)"},
        {"408", "move 2: '0' is not a column (1 to 7)"},
        {"4 4", "move 2: ' ' is not a column (1 to 7)"},
        {std::string_view("4\0", 2), "move 2: '\\x00' is not a column (1 to 7)"},
        {"\xc0\x80", "move 1: '\\xc0' is not a column (1 to 7)"},
        {"4\t", "move 2: '\\x09' is not a column (1 to 7)"},
        {"\x7f", "move 1: '\\x7f' is not a column (1 to 7)"},
        {"~", "move 1: '~' is not a column (1 to 7)"},
        {"3333333", "move 7: column 3 is full"},
        {"12121212", "move 8: the game is already won"},
    };
    for (const MovesCase& item : cases) {
        EXPECT_EQ(solver::readMoves(item.moves).error, item.error) << item.moves;
    }
}

struct BoardCase {
    const char* picture;
    Cell toMove;
    const char* moves; // the same position as columns played; null when no game reaches it
};

TEST(MoveTextTest, ReadsTheWindowsBoard) {
    const BoardCase cases[] = {
        {"", manCell, ""},
        {"", computerCell, ""},
        {"...x...", computerCell, "4"},
        {"...o...", manCell, "4"},
        {"...x.../...xo..", computerCell, "454"},
        {"...o.../...ox..", manCell, "454"},
        {"...x...", manCell, nullptr},              // the man cannot have moved twice in a row
        {"...x.../.......", computerCell, nullptr}, // a floating disc
        {"xxxx.../oooo...", manCell, nullptr},      // two fours
        {"x....../xo...../xo...../xo.....", computerCell, "1212121"},
        {"x....../x....../x....../x.oo.oo", manCell, nullptr}, // a four of the side to move
    };
    for (const BoardCase& item : cases) {
        const std::optional<Position> position =
            solver::positionFromBoard(boardFromPicture(item.picture), item.toMove);
        if (item.moves == nullptr) {
            EXPECT_FALSE(position) << item.picture;
        } else {
            EXPECT_EQ(position, positionOf(item.moves)) << item.picture;
        }
    }
}

} // namespace

namespace {

TEST(OpeningBookTest, AnswersForAPositionAndItsMirrorImage) {
    std::string error;
    const auto book = solver::OpeningBook::read(" 5\n12 -3 14\n4455 7\n", error);
    ASSERT_TRUE(book) << error;
    EXPECT_EQ(book->deepestMoveCount(), 4);
    const solver::BestColumns firstAndFourth{true, false, false, true, false, false, false};
    const solver::BestColumns fourthAndLast{false, false, false, true, false, false, true};
    EXPECT_EQ(book->find(positionOf("12"))->score, -3);
    EXPECT_EQ(book->find(positionOf("12"))->bestColumns, firstAndFourth);
    EXPECT_EQ(book->find(positionOf("76"))->score, -3);
    EXPECT_EQ(book->find(positionOf("76"))->bestColumns, fourthAndLast);
    EXPECT_FALSE(book->find(positionOf("4433"))->bestColumns);
    EXPECT_FALSE(book->find(positionOf("21")));

    // The solver takes the book's word, here where no search would agree.
    solver::Solver solver(*book);
    EXPECT_EQ(solver.solve(Position{}), 5);
    EXPECT_EQ(solver.solve(positionOf("4433")), 7);
    EXPECT_EQ(solver.bestColumns(positionOf("76")), fourthAndLast);
}

TEST(OpeningBookTest, RejectsABadLineAndSaysWhich) {
    const MovesCase cases[] = {
        {"4 1\n44", "book line 2: no score"},
        {"4 1\n4a 2\n", "book line 2: move 2: 'a' is not a column (1 to 7)"},
        {"4 x\n", "book line 1: bad score"},
        {"4 22\n", "book line 1: bad score"},
        {"4 +1\n", "book line 1: bad score"},
        {"4 1 8\n", "book line 1: bad columns"},
        {"444444 1 4\n", "book line 1: bad columns"},
        {"12 1\n1212 2\n4 3\n", "book line 3: fewer discs than the line before"},
    };
    for (const MovesCase& item : cases) {
        std::string error;
        EXPECT_FALSE(solver::OpeningBook::read(item.moves, error)) << item.moves;
        EXPECT_EQ(error, item.error) << item.moves;
    }
}

// A score book answers its positions and their mirror images, with no best columns, where the
// text says nothing; where both hold a position, the score book's score goes with the text's best
// columns.
TEST(OpeningBookTest, LooksUpScoresInTheScoreBookFirst) {
    std::vector<solver::ScoreEntry> entries{{Position{}.canonicalKey(), 1}};
    for (const auto& [moves, score] : {std::pair{"1", -3}, {"2", -4}, {"3", -2}, {"4", -1}}) {
        entries.push_back({positionOf(moves).canonicalKey(), score});
    }
    const std::string bytes = solver::scoreBookBytes(entries, 1);
    std::string error;
    const auto scores = solver::ScoreBook::view(bytes, error);
    ASSERT_TRUE(scores) << error;
    const solver::BestColumns fourth{false, false, false, true, false, false, false};
    for (auto book : {solver::OpeningBook::read("4 -2 4\n44 3\n", error),
                      std::optional(solver::OpeningBook::readOnFirstNeed("4 -2 4\n44 3\n"))}) {
        ASSERT_TRUE(book) << error;
        book->addScores(*scores);
        EXPECT_EQ(book->deepestMoveCount(), 2);
        EXPECT_EQ(book->find(positionOf("6"))->score, -4);
        EXPECT_FALSE(book->find(positionOf("6"))->bestColumns);
        EXPECT_EQ(book->findScore(Position{}), 1);
        EXPECT_EQ(book->findScore(positionOf("4")), -1);
        EXPECT_EQ(book->find(positionOf("4"))->score, -1);
        EXPECT_EQ(book->find(positionOf("4"))->bestColumns, fourth);
        EXPECT_EQ(book->findScore(positionOf("44")), 3);
        EXPECT_FALSE(book->find(positionOf("43")));
    }
}

// A text read on first need that turns out not to read holds nothing: its look-ups miss.
TEST(OpeningBookTest, ABadTextReadOnFirstNeedHoldsNothing) {
    const solver::OpeningBook book = solver::OpeningBook::readOnFirstNeed("4 1\n4a 2\n");
    EXPECT_FALSE(book.findScore(positionOf("4")));
}

// The depth known without reading the book is the one the book read has.
TEST(OpeningBookTest, TellsItsDepthFromTheLastLine) {
    for (const std::string_view text : {" 5\n12 -3 14\n4455 7\n", " 5\n4 -1 4\n33 1", " 5\n", ""}) {
        std::string error;
        const auto book = solver::OpeningBook::read(text, error);
        ASSERT_TRUE(book) << error;
        EXPECT_EQ(solver::OpeningBook::deepestMoveCountOf(text), book->deepestMoveCount()) << text;
    }
}

} // namespace

namespace {

using solver::Bound;
using solver::TranspositionTable;

// Keys a whole number of tables apart fall on one bucket.
std::uint64_t sameBucket(std::uint64_t key, std::uint64_t tables) {
    return key + tables * TranspositionTable::bucketCount;
}

TEST(TranspositionTableTest, KeepsTheCostliestBoundThroughAFloodOfCheapOnes) {
    TranspositionTable table;
    table.prepare();
    const std::uint64_t costly = 0x1'2345'6789'abcd;
    const Bound costlyBound{Bound::Kind::lower, 3};
    const Bound cheapBound{Bound::Kind::upper, -2};
    table.store(costly, costlyBound, 20);
    for (std::uint64_t tables = 1; tables <= 100; ++tables) {
        table.store(sameBucket(costly, tables), cheapBound, 5);
    }
    EXPECT_EQ(table.find(costly), costlyBound);
    EXPECT_EQ(table.find(sameBucket(costly, 100)), cheapBound);
    EXPECT_EQ(table.find(sameBucket(costly, 99)), cheapBound);
    EXPECT_EQ(table.find(sameBucket(costly, 98)), Bound{});

    // A costlier bound takes the kept place; the one it displaces is kept as the latest.
    const Bound costlierBound{Bound::Kind::lower, 7};
    table.store(sameBucket(costly, 200), costlierBound, 25);
    EXPECT_EQ(table.find(sameBucket(costly, 200)), costlierBound);
    EXPECT_EQ(table.find(costly), costlyBound);
    EXPECT_EQ(table.find(sameBucket(costly, 100)), cheapBound);
    EXPECT_EQ(table.find(sameBucket(costly, 99)), Bound{});

    // A key proved again gets its new bound wherever it is.
    table.store(costly, cheapBound, 1);
    EXPECT_EQ(table.find(costly), cheapBound);
}

} // namespace
