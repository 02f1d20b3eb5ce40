/*
 * Checks the basic board operations: where a disc lands, when the board is full, clearing and
 * copying. Boards are drawn as text, rows from top to bottom separated by slashes, so row 5 is the
 * lowest. The landing cases run as one parameterised test, while clearing and copying reuse the
 * two almost identical full pictures.
 */
#include "tests/support/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::array<std::int32_t, boardColumns>;

struct DropCase {
    const char* name;
    const char* picture;
    Rows landingRows;
    bool full;
};

// The free cells are columns 2 and 3 of the top row, which are also board indexes 2 and 3.
constexpr const char* nearlyFullPicture = "xx..xxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo";
constexpr const char* lastHoleFilledPicture = "xxxoxxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo";

const DropCase dropCases[] = {
    {"Empty", "", {5, 5, 5, 5, 5, 5, 5}, false},
    {"ThreeFiveAndSixDiscs",
     "....o../..o.x../..x.o../o.o.x../x.x.o../o.x.x..",
     {2, 5, 0, 5, -1, 5, 5},
     false},
    {"OnlyTopOfColumnThreeFree",
     "xxx.xxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo",
     {-1, -1, -1, 0, -1, -1, -1},
     false},
    {"TwoCellsFree", nearlyFullPicture, {-1, -1, 0, 0, -1, -1, -1}, false},
    {"AllFull", lastHoleFilledPicture, {-1, -1, -1, -1, -1, -1, -1}, true},
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

class Drop : public testing::TestWithParam<DropCase> {};

TEST_P(Drop, LandsOnTheLowestFreeCellOfEachColumn) {
    const Board board = boardFromPicture(GetParam().picture);
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        // In ThreeFiveAndSixDiscs, column 0 holds rows 3 to 5, so row 2 is next; column 4 is full
        // and gives -1.
        EXPECT_EQ(landingRow(board, column), GetParam().landingRows[column]) << "column " << column;
    }
    EXPECT_EQ(boardFull(board), GetParam().full);
}

INSTANTIATE_TEST_SUITE_P(Board, Drop, testing::ValuesIn(dropCases),
                         [](const auto& info) { return info.param.name; });

TEST(Board, ClearEmptiesAFullBoard) {
    Board board = boardFromPicture(lastHoleFilledPicture);
    clearBoard(board);
    EXPECT_EQ(board, Board{});
}

TEST(Board, CopiesAreIndependentBothWays) {
    const Board picture = boardFromPicture(nearlyFullPicture);
    Board source = picture;
    Board target{};
    copyBoard(source, target);
    EXPECT_EQ(target, picture);

    // Writes to a cell that is empty in the picture, so a shared store would show up in source.
    target[2] = computerCell;
    EXPECT_EQ(source, picture);
    source[3] = manCell;
    EXPECT_EQ(target[3], emptyCell);
}

} // namespace
