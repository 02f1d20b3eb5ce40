/*
 * Enumerates positions breadth first: each level grows from the one before by one disc in every
 * playable column that does not complete four. Positions met twice at a level, by another order of
 * moves or as a mirror image, are kept once.
 */
#include "tests/engine/solver/OpenLevels.h"

#include <unordered_set>
#include <utility>

std::vector<Reached> openChildren(const Reached& reached) {
    std::vector<Reached> children;
    for (int column = 0; column < solver::solverColumns; ++column) {
        if (reached.position.canPlay(column) && !reached.position.isWinningMove(column)) {
            Reached child{reached.moves + static_cast<char>('1' + column), reached.position};
            child.position.play(column);
            children.push_back(std::move(child));
        }
    }
    return children;
}

std::vector<std::vector<Reached>> openLevels(int depth) {
    std::vector<std::vector<Reached>> levels{{Reached{}}};
    for (int discs = 0; discs < depth; ++discs) {
        std::unordered_set<std::uint64_t> seen;
        std::vector<Reached> next;
        for (const Reached& reached : levels.back()) {
            for (Reached& child : openChildren(reached)) {
                // A position and its mirror image share this key, so the first one met stays, with
                // its own columns.
                if (seen.insert(child.position.canonicalKey()).second) {
                    next.push_back(std::move(child));
                }
            }
        }
        levels.push_back(std::move(next));
    }
    return levels;
}
