#include "window/Outcome.h"

#include "toolkit/core/Translated.h"

#include <array>

namespace Unit1 {
namespace {

constexpr int discsPerSide = solver::solverCells / 2;
constexpr const char* groupSeparator = " \u00b7 ";

int sign(int score) {
    return (score > 0) - (score < 0);
}

// The columns of one outcome and the words for one or more of them.
struct OutcomeGroup {
    int sign;
    std::string one;
    std::string several;
};

} // namespace

::ScoreVector scoreVectorOf(const solver::Analysis& analysis) {
    ::ScoreVector scores;
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        scores[column] = analysis[column].value_or(fullColumnScore);
    }
    return scores;
}

int ownMovesToEnd(int score, int discs) {
    if (score > 0) {
        // The winner's own disc number is discsPerSide + 1 - score; the side to move has
        // dropped half the discs, rounded down.
        return discsPerSide + 1 - score - discs / 2;
    }
    if (score < 0) {
        // The other side wins with its disc number discsPerSide + 1 + score and holds half
        // the discs, rounded up; the side to move plays once before each of its discs.
        return discsPerSide + 1 + score - (discs + 1) / 2;
    }
    return 0;
}

std::string outcomeText(int score, int discs) {
    const int moves = ownMovesToEnd(score, discs);
    if (score > 0) {
        return moves == 1 ? Translated("(wins in 1 move)")
                          : Translated("(wins in %1 moves)", {std::to_string(moves)});
    }
    if (score < 0) {
        return moves == 1 ? Translated("(loses in 1 move)")
                          : Translated("(loses in %1 moves)", {std::to_string(moves)});
    }
    return Translated("(draws)");
}

std::string hintText(std::int32_t column, int score, int discs) {
    return Translated("Hint: column %1", {std::to_string(column + 1)}) + ' ' +
           outcomeText(score, discs);
}

std::string analysisText(const solver::Analysis& analysis) {
    const std::array<OutcomeGroup, 3> groups{{
        {1, Translated("wins"), Translated("win")},
        {0, Translated("draws"), Translated("draw")},
        {-1, Translated("loses"), Translated("lose")},
    }};
    std::string text;
    for (const OutcomeGroup& group : groups) {
        std::string columns;
        int count = 0;
        for (int column = 0; column < solver::solverColumns; ++column) {
            if (analysis[column] && sign(*analysis[column]) == group.sign) {
                columns += std::to_string(column + 1) + ' ';
                ++count;
            }
        }
        if (count == 0) {
            continue;
        }
        if (!text.empty()) {
            text += groupSeparator;
        }
        text += columns + (count == 1 ? group.one : group.several);
    }
    return text;
}

} // namespace Unit1
