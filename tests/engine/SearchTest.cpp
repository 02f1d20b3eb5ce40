/*
 * Pins down the scores the search gives each column at several depths, and what it leaves behind.
 * The table cases feed three tests: choosing a column, scoring columns one by one on a working
 * board, and playing the man's side with colours exchanged. Separate tests cover a full board,
 * depth 0 and heap use. The fixed clock and the allocation counter serve as probes for calls the
 * search must not make.
 */
#include "tests/engine/AllocationCounter.h"
#include "tests/engine/FixedCalendarClock.h"
#include "tests/support/BoardPicture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// The score of a column that can take no disc, shortened to keep the table readable.
constexpr std::int32_t F = fullColumnScore;

struct SearchCase {
    const char* name;
    const char* picture;
    std::int32_t depth;
    // One score per column, seen from the side to move. A win at once scores 1001 at depth 1 and
    // 1006 at depth 6, so quicker wins rank higher. A loss to the very next answer is -1001 at
    // depth 2, as that answer has one level less left.
    ScoreVector scores;
};

constexpr const char* empty = "";
constexpr const char* manInTheMiddle = "...x...";
// Column 0 completes the row. Column 2 falls from 30 at depth 1 to -70 at depth 2, once an answer
// worth 100 counts against it.
constexpr const char* computerCompletesRow = "...xx../.oooxx.";
// The man needs column 3 to finish the bottom row, so from depth 2 on every other column loses and
// just the block survives.
constexpr const char* manThreatensRow = "xo...../xxx.o.o";
// Column 1 or 4 makes a three with both ends free, which wins on the computer's next disc: at
// depth 4 two levels remain by then, hence 1002.
constexpr const char* openThreeAhead = "..xx.../..oo..x";
// Both ends of the man's three are free, so a single disc cannot stop it and all columns lose from
// depth 2 on.
constexpr const char* manHasOpenThree = ".oo..../.xxx...";
constexpr const char* firstColumnFull = "x....../o....../x....../o....../x....../o..x...";
// In column 2 the computer lets the man fill column 3 and complete four along the top. In column 3
// it blocks that and the board fills without a four, so the score stays 0 at each depth.
constexpr const char* nearlyFull = "xx..xxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo";
// One cell left, and the disc there completes four along row 0 as it fills the board.
constexpr const char* lastDiscWins = "xxo.ooo/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo";

// The computer to move in every position.
const SearchCase searchCases[] = {
    {"Empty", empty, 1, {0, 0, 0, 0, 0, 0, 0}},
    {"Empty", empty, 2, {0, 0, 0, 0, 0, 0, 0}},
    {"Empty", empty, 4, {0, 0, 0, 0, 0, 0, 0}},
    {"Empty", empty, 6, {0, 0, 0, 0, 0, 0, 0}},
    {"ManInTheMiddle", manInTheMiddle, 1, {0, 0, 0, 0, 0, 0, 0}},
    {"ManInTheMiddle", manInTheMiddle, 2, {-10, -10, -10, -10, -10, -10, -10}},
    {"ManInTheMiddle", manInTheMiddle, 4, {-100, -30, -30, -100, -30, -30, -100}},
    {"ManInTheMiddle", manInTheMiddle, 6, {-140, -60, -50, -130, -50, -60, -140}},
    {"ComputerCompletesRow", computerCompletesRow, 1, {1001, 10, 30, 10, 0, 0, 0}},
    {"ComputerCompletesRow", computerCompletesRow, 2, {1002, -90, -70, -90, -100, -100, -100}},
    {"ComputerCompletesRow", computerCompletesRow, 4, {1004, 10, 30, 10, -70, -70, -70}},
    {"ComputerCompletesRow", computerCompletesRow, 6, {1006, -60, 30, -80, -160, -160, -160}},
    {"ManThreatensRow", manThreatensRow, 1, {0, 10, 10, 100, 20, 100, 10}},
    {"ManThreatensRow", manThreatensRow, 2, {-1001, -1001, -1001, 0, -1001, -1001, -1001}},
    {"ManThreatensRow", manThreatensRow, 4, {-1003, -1003, -1003, 80, -1003, -1003, -1003}},
    {"ManThreatensRow", manThreatensRow, 6, {-1005, -1005, -1005, 100, -1005, -1005, -1005}},
    {"OpenThreeAhead", openThreeAhead, 1, {100, 100, 0, 0, 100, 100, 0}},
    {"OpenThreeAhead", openThreeAhead, 2, {0, 0, -20, -20, 0, 0, -20}},
    {"OpenThreeAhead", openThreeAhead, 4, {90, 1002, -20, -20, 1002, 90, -20}},
    {"OpenThreeAhead", openThreeAhead, 6, {110, 1004, 10, 10, 1004, 110, 0}},
    {"ManHasOpenThree", manHasOpenThree, 1, {10, 10, 20, 100, 0, 0, 0}},
    {"ManHasOpenThree", manHasOpenThree, 2, {-1001, -1001, -1001, -1001, -1001, -1001, -1001}},
    {"ManHasOpenThree", manHasOpenThree, 4, {-1003, -1003, -1003, -1003, -1003, -1003, -1003}},
    {"ManHasOpenThree", manHasOpenThree, 6, {-1005, -1005, -1005, -1005, -1005, -1005, -1005}},
    {"FirstColumnFull", firstColumnFull, 1, {F, 0, 0, 10, 0, 0, 0}},
    {"FirstColumnFull", firstColumnFull, 2, {F, -20, -100, 0, -20, -20, -20}},
    {"FirstColumnFull", firstColumnFull, 4, {F, -100, -110, -80, -30, -100, -100}},
    {"FirstColumnFull", firstColumnFull, 6, {F, -130, -130, -190, -90, -130, -180}},
    {"NearlyFull", nearlyFull, 1, {F, F, 0, 0, F, F, F}},
    {"NearlyFull", nearlyFull, 2, {F, F, -1001, 0, F, F, F}},
    {"NearlyFull", nearlyFull, 4, {F, F, -1003, 0, F, F, F}},
    {"NearlyFull", nearlyFull, 6, {F, F, -1005, 0, F, F, F}},
    {"LastDiscWins", lastDiscWins, 1, {F, F, F, 1001, F, F, F}},
    {"LastDiscWins", lastDiscWins, 2, {F, F, F, 1002, F, F, F}},
    {"LastDiscWins", lastDiscWins, 6, {F, F, F, 1006, F, F, F}},
};

// The depth is part of the name because one position appears at several depths and the test names
// must be unique, as in EmptyDepth4.
std::string caseName(const testing::TestParamInfo<SearchCase>& info) {
    return std::string(info.param.name) + "Depth" + std::to_string(info.param.depth);
}

bool isBest(const ScoreVector& scores, std::int32_t column) {
    // The bounds come first, so a column outside the board fails the test instead of indexing past
    // the scores.
    return column >= 0 && column < boardColumns &&
           scores[column] == *std::max_element(scores.begin(), scores.end());
}

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.name;
}

class Search : public testing::TestWithParam<SearchCase> {};

TEST_P(Search, ScoresEveryColumnAndChoosesABestOne) {
    const SearchCase& c = GetParam();
    const Board board = boardFromPicture(c.picture);
    const Board before = board;
    ScoreVector scores{};
    const std::int32_t column = chooseColumn(board, computerCell, c.depth, &scores);
    EXPECT_EQ(scores, c.scores);
    // Any column with the top score passes, since the choice between equals depends on the clock.
    EXPECT_TRUE(isBest(scores, column)) << "column " << column;
    EXPECT_EQ(board, before);
}

TEST_P(Search, ScoreColumnLeavesTheWorkingBoardAsItFoundIt) {
    const SearchCase& c = GetParam();
    const Board before = boardFromPicture(c.picture);
    Board work = before;
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        EXPECT_EQ(scoreColumn(c.depth, work, column, computerCell), c.scores[column]);
        // Checked after each column, because a disc left behind would also distort the scores of
        // the columns after it.
        EXPECT_EQ(work, before);
    }
}

TEST_P(Search, GivesTheManTheSameScoresWithTheColoursExchanged) {
    const SearchCase& c = GetParam();
    ScoreVector scores{};
    // The expected scores keep their sign: they are relative to the player passed in, not fixed to
    // the computer.
    chooseColumn(exchangeColours(boardFromPicture(c.picture)), manCell, c.depth, &scores);
    EXPECT_EQ(scores, c.scores);
}

INSTANTIATE_TEST_SUITE_P(Engine, Search, testing::ValuesIn(searchCases), caseName);

TEST(Search, OnAFullBoardGivesNoColumnAndDrawsNothing) {
    const Board full = boardFromPicture("xxxoxxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo");
    const FixedCalendarClock clock(1);
    // Starts with values that differ from the expected ones, so an entry the search fails to write
    // is noticed.
    ScoreVector scores{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(chooseColumn(full, computerCell, 2, &scores), noColumn);
    EXPECT_EQ(scores, (ScoreVector{F, F, F, F, F, F, F}));
    EXPECT_EQ(chooseColumn(full, computerCell, 2, nullptr), noColumn);
    EXPECT_EQ(clock.reads(), 0);
}

// Below the levels the game offers. Stopping only at depth 1 exactly would, from depth 0, search
// on until the board is full.
TEST(Search, LooksAtNoAnswersAtDepthZero) {
    Board work = boardFromPicture(computerCompletesRow);
    // These are the depth 1 scores of the same position, except that the win gets no bonus for
    // remaining depth.
    const ScoreVector expected{fourInARowScore, 10, 30, 10, 0, 0, 0};
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        EXPECT_EQ(scoreColumn(0, work, column, computerCell), expected[column]);
    }
}

TEST(Search, AllocatesNothing) {
    const Board board{};
    ScoreVector scores{};
    // Taken after the board and scores exist, so the difference belongs to the search. On the
    // empty board all columns tie at depth 6, which brings the tie-break under the check too.
    const std::size_t before = heapAllocations();
    chooseColumn(board, computerCell, 6, &scores);
    EXPECT_EQ(heapAllocations(), before);
}

} // namespace
