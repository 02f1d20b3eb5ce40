/*
 * Checks how solver scores become the words a player reads: the outcome of one position, and one
 * line that sorts the columns of an analysis. The scores are written into tables, so each case is
 * a plain comparison of texts.
 */
#include "window/Outcome.h"

#include <gtest/gtest.h>

namespace {

struct OutcomeCase {
    const char* position;
    int score;
    int discs;
    const char* text;
};

} // namespace

// Each score from the side to move, as the solver gives it for positions it has been checked on.
TEST(OutcomeTest, CountsTheSideToMovesOwnMovesToTheEnd) {
    // With 4 discs down 38 cells are left, 19 of them for the side to move, so score 18 gives 19 -
    // 18 + 1 = 2 moves.
    const OutcomeCase cases[] = {
        {"the empty board: the 21st disc wins", 1, 0, "(wins in 21 moves)"},
        {"4455: a fourth disc of its own wins", 18, 4, "(wins in 2 moves)"},
        {"7 discs, four with the next one", 18, 7, "(wins in 1 move)"},
        {"6 discs, the other side's next one completes four", -18, 6, "(loses in 1 move)"},
        {"37 discs: the other side's last disc wins", -1, 37, "(loses in 2 moves)"},
        {"a draw", 0, 12, "(draws)"},
    };
    for (const OutcomeCase& c : cases) {
        EXPECT_EQ(Unit1::outcomeText(c.score, c.discs), c.text) << c.position;
    }
}

TEST(OutcomeTest, GroupsTheColumnsByOutcomeBestFirstLeavingFullOnesOut) {
    struct Case {
        solver::Analysis analysis;
        const char* text;
    };
    // Only the sign groups a column: 18 and 2 both count as wins, listed by column number. A lone
    // column takes the singular verb.
    const Case cases[] = {
        {{-2, -1, 0, 3, 0, -4, -1}, "4 wins \u00b7 3 5 draw \u00b7 1 2 6 7 lose"},
        {{-4, -3, 18, 2, 2, 18, -3}, "3 4 5 6 win \u00b7 1 2 7 lose"},
        {{std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, -5},
         "2 draws \u00b7 7 loses"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Unit1::analysisText(c.analysis), c.text);
    }
}
