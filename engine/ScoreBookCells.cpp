/*
 * Sizes the blocks and turns a key and seed into one cell per block. A change to the mixing or
 * sizing moves the cells, so books already written would no longer read correctly.
 */
#include "engine/ScoreBookCells.h"

#include <bit>

namespace solver::score_book {

namespace {

// Each block's cell comes from 32 bits of the hash, turned this far from the last block's.
constexpr int blockTurn = 21;

std::uint64_t mixed(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15;
    value = (value ^ value >> 30) * 0xBF58476D1CE4E5B9;
    value = (value ^ value >> 27) * 0x94D049BB133111EB;
    return value ^ value >> 31;
}

} // namespace

std::uint64_t blockLengthFor(std::uint64_t count) {
    constexpr std::uint64_t cellsPerHundredPositions = 123;
    constexpr std::uint64_t spareCells = 32;
    return (count * cellsPerHundredPositions / 100 + spareCells + blocks - 1) / blocks;
}

std::array<std::uint64_t, blocks> cellsOf(std::uint64_t canonicalKey, std::uint64_t seed,
                                          std::uint64_t blockLength) {
    // The shift binds before the XOR, so the seed changes only bits 49 and up.
    const std::uint64_t hash = mixed(canonicalKey ^ seed << seedShift);
    std::array<std::uint64_t, blocks> cells{};
    for (int block = 0; block < blocks; ++block) {
        const std::uint64_t part = std::rotl(hash, block * blockTurn) & 0xFFFF'FFFF;
        // Scales 32 bits to 0..blockLength - 1: at length 52, part 0x80000000 gives 26, which is
        // cell 78 in block 1.
        cells[block] = block * blockLength + (part * blockLength >> 32);
    }
    return cells;
}

} // namespace solver::score_book
