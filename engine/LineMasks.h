#pragma once

// The board read along its four line directions (see LineGeometry.h): per direction one word of
// empty cells and one word of each side's discs. An edge sets no bit in either, so it blocks a
// line as the other side's disc does. The search keeps one in step with its working board, so
// that judging a trial disc costs a few shifts and four table lookups (WindowGroups.h) instead
// of building and searching line texts.

#include "engine/Gioco.h"
#include "engine/LineGeometry.h"
#include "engine/WindowGroups.h"

#include <array>
#include <cstdint>

class LineMasks {
    using Words = std::array<std::uint64_t, lineGeometry::directionCount>;

public:
    explicit LineMasks(const Board& board);

    // The disc of `player` at `cell` comes and goes, as on the board that this reads.
    void place(std::int32_t cell, Cell player) {
        Words& own = discs_[sideOf(player)];
        for (std::int32_t d = 0; d < lineGeometry::directionCount; ++d) {
            empty_[d] &= ~lineGeometry::layouts[d][cell].bit;
            own[d] |= lineGeometry::layouts[d][cell].bit;
        }
    }

    void remove(std::int32_t cell, Cell player) {
        Words& own = discs_[sideOf(player)];
        for (std::int32_t d = 0; d < lineGeometry::directionCount; ++d) {
            empty_[d] |= lineGeometry::layouts[d][cell].bit;
            own[d] &= ~lineGeometry::layouts[d][cell].bit;
        }
    }

    // evaluateMove for a disc of `player` at `cell`. The centre of every window counts as own
    // whatever the words say, so the disc may or may not have been placed yet.
    std::int32_t evaluate(std::int32_t cell, Cell player, WinDirection* direction) const {
        const Words& own = discs_[sideOf(player)];
        std::uint32_t sum = 0;
        for (std::int32_t d = 0; d < lineGeometry::directionCount; ++d) {
            sum += windowGroup(own, d, cell);
        }
        if (windowGroups::fourDirections(sum) != 0) {
            if (direction != nullptr) {
                *direction = firstFourDirection(own, cell);
            }
            return fourInARowScore;
        }
        const std::int32_t threes = windowGroups::threeDirections(sum);
        return threes != 0 ? threes * threeScore : windowGroups::pairDirections(sum) * pairScore;
    }

private:
    static std::size_t sideOf(Cell player) { return player == manCell ? 0 : 1; }

    std::uint32_t windowGroup(const Words& own, std::int32_t d, std::int32_t cell) const {
        const std::uint8_t shift = lineGeometry::layouts[d][cell].shift;
        const auto ownWindow =
            static_cast<std::uint32_t>(own[d] >> shift) & lineGeometry::windowMask;
        const auto emptyWindow =
            static_cast<std::uint32_t>(empty_[d] >> shift) & lineGeometry::windowMask;
        return windowGroups::groupTable[ownWindow | emptyWindow << lineGeometry::windowLength];
    }

    WinDirection firstFourDirection(const Words& own, std::int32_t cell) const;

    Words empty_{};
    std::array<Words, 2> discs_{};
};
