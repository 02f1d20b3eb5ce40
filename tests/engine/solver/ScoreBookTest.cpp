/*
 * Checks the score book as a round trip: scoreBookBytes writes entries of canonical key and score
 * to bytes, and ScoreBook::view opens those bytes for look-ups by position. The positions come
 * from openLevels with made-up scores, so no solver is needed. The later tests cover the choice of
 * seed, the empty book, entries the writer refuses and bytes the reader rejects.
 */
#include "engine/ScoreBook.h"

#include "engine/MoveText.h"
#include "engine/ScoreBookWriter.h"
#include "engine/SolverScore.h"
#include "tests/engine/solver/OpenLevels.h"
#include "tests/engine/solver/RandomGames.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using solver::Position;

constexpr int depth = 6;

// Any score the position's number of discs allows will do, as long as neighbours differ.
int madeUpScore(const Position& position) {
    const int lowest = solver::lossNextScore(position.moveCount());
    const int span = solver::winNowScore(position.moveCount()) - lowest + 1;
    // Taking the score from the canonical key gives a position and its mirror image the same one,
    // and the remainder keeps it between the lowest and highest allowed.
    return lowest + static_cast<int>(position.canonicalKey() % span);
}

std::vector<solver::ScoreEntry> madeUpEntries(const std::vector<std::vector<Reached>>& levels) {
    std::vector<solver::ScoreEntry> entries;
    for (const std::vector<Reached>& level : levels) {
        for (const Reached& reached : level) {
            // The levels hold one of each mirror pair, so no key comes twice, which the writer
            // would refuse.
            entries.push_back({reached.position.canonicalKey(), madeUpScore(reached.position)});
        }
    }
    return entries;
}

solver::ScoreBook viewed(const std::string& bytes) {
    std::string error;
    const auto book = solver::ScoreBook::view(bytes, error);
    EXPECT_TRUE(book) << error;
    // A failed view marks the test as failed but lets it run on with an empty book instead of
    // reading a missing value.
    return book.value_or(solver::ScoreBook{});
}

TEST(ScoreBookTest, AnswersEveryPositionItHoldsAndItsMirrorImage) {
    const auto levels = openLevels(depth);
    std::vector<solver::ScoreEntry> entries = madeUpEntries(levels);
    const std::string bytes = solver::scoreBookBytes(entries, depth);
    // The same entries in reverse must give identical bytes.
    std::reverse(entries.begin(), entries.end());
    EXPECT_EQ(solver::scoreBookBytes(entries, depth), bytes)
        << "the order of the entries changed the book";

    const solver::ScoreBook book = viewed(bytes);
    EXPECT_EQ(book.size(), entries.size());
    EXPECT_EQ(book.deepestMoveCount(), depth);
    for (const std::vector<Reached>& level : levels) {
        for (const Reached& reached : level) {
            const int score = madeUpScore(reached.position);
            EXPECT_EQ(book.findScore(reached.position), score) << reached.moves;
            // The mirror image is replayed from its own columns, so the look-up starts from a
            // position really built the other way round.
            const Position mirror = solver::readMoves(mirrored(reached.moves)).position;
            EXPECT_EQ(book.findScore(mirror), score) << reached.moves;
        }
    }
    // Seven discs are one more than the book's depth, so this must miss.
    EXPECT_FALSE(book.findScore(solver::readMoves("4444333").position));
}

// At the first seed, these two positions share all three cells: the writer takes the next.
TEST(ScoreBookTest, TakesTheSeedThatGivesEachPositionACellOfItsOwn) {
    const Position first = solver::readMoves("146").position;
    const Position second = solver::readMoves("147").position;
    const std::string bytes =
        solver::scoreBookBytes({{first.canonicalKey(), 2}, {second.canonicalKey(), -3}}, 3);
    // The seed's low byte is here; seeds count from 0, so 1 is the second one tried.
    EXPECT_EQ(bytes[16], 1) << "the seed";
    const solver::ScoreBook book = viewed(bytes);
    EXPECT_EQ(book.findScore(first), 2);
    EXPECT_EQ(book.findScore(second), -3);
}

TEST(ScoreBookTest, OfNoPositionsAnswersNone) {
    const solver::ScoreBook book = viewed(solver::scoreBookBytes({}, 0));
    // Without positions the depth is -1, although the writer was given 0; no bytes at all also
    // read as such a book.
    EXPECT_EQ(book.deepestMoveCount(), -1);
    EXPECT_FALSE(book.findScore(Position{}));
    EXPECT_EQ(viewed("").deepestMoveCount(), -1);
}

TEST(ScoreBookTest, RefusesToWriteWhatNoBookHolds) {
    const std::uint64_t empty = Position{}.canonicalKey();
    const std::uint64_t middle = solver::readMoves("4").position.canonicalKey();
    // One key given twice, even with other entries between, and scores one beyond the number of
    // discs per side in either direction.
    const std::vector<std::vector<solver::ScoreEntry>> cases = {
        {{empty, 1}, {middle, -1}, {empty, 2}},
        {{empty, solver::discsPerSide + 1}},
        {{middle, -solver::discsPerSide - 1}},
    };
    for (const auto& entries : cases) {
        EXPECT_THROW(solver::scoreBookBytes(entries, 1), std::invalid_argument)
            << entries.size() << " entries, the first score " << entries.front().score;
    }
}

TEST(ScoreBookTest, RejectsBytesThatAreNoScoreBook) {
    const std::string book = solver::scoreBookBytes({{Position{}.canonicalKey(), 1}}, 0);
    const auto sizeFault = [](std::size_t size) {
        return "score book: " + std::to_string(size) + " bytes do not hold 1 positions";
    };
    // The size stays the same, but the size expected for one position depends on the block length,
    // so the reader reports a size fault.
    std::string otherBlocks = book;
    ++otherBlocks[20]; // the length of a block
    std::string farSeed = book;
    // This is the seed's second byte, so 0x80 here over a low byte of 0 makes 128 * 256 = 32768.
    farSeed[17] = static_cast<char>(0x80); // 2^15
    struct BytesCase {
        std::string bytes;
        std::string error;
    };
    // The first case is too short for a header, and the next two change only its first eight
    // bytes. The size must match exactly, so one byte less and one byte more both fail.
    const BytesCase cases[] = {
        {"VNTLSCR", "score book: no header"},
        {"XNTLSCR2" + book.substr(8), "score book: no header"},
        {"VNTLSCOR" + book.substr(8), "score book: no header"},
        {book.substr(0, book.size() - 1), sizeFault(book.size() - 1)},
        {book + '\0', sizeFault(book.size() + 1)},
        {otherBlocks, sizeFault(book.size())},
        {farSeed, "score book: the seed 32768 is beyond the hash's"},
    };
    for (const BytesCase& item : cases) {
        // A fresh string for each case, so that a message left by the one before cannot pass for
        // this one's.
        std::string error;
        EXPECT_FALSE(solver::ScoreBook::view(item.bytes, error)) << item.error;
        EXPECT_EQ(error, item.error);
    }
}

} // namespace
