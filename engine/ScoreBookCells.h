#pragma once

// Where the score book (ScoreBook.h) keeps a position's score: the form's fixed numbers, and the
// one cell in each of its three blocks that a hash of the canonical key picks. Its reader and
// its writer share them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace solver::score_book {

inline constexpr std::string_view magic = "VNTLSCR2";
inline constexpr std::size_t countOffset = 8;
inline constexpr std::size_t depthOffset = 12;
inline constexpr std::size_t seedOffset = 16;
inline constexpr std::size_t blockLengthOffset = 20;
inline constexpr std::size_t headerSize = 24;
inline constexpr int blocks = 3;
inline constexpr int scoreBias = 64;
// A key is below 2^49, and the seed goes above it in a 64-bit hash input.
inline constexpr int seedShift = 49;
inline constexpr std::uint64_t seedLimit = std::uint64_t{1} << (64 - seedShift);

// The length of each block for a book of `count` positions: with 1.23 cells a position, the
// writer finds a cell of its own for each position at nearly every seed.
std::uint64_t blockLengthFor(std::uint64_t count);

// The cell of each block, counted from the first block's first cell.
std::array<std::uint64_t, blocks> cellsOf(std::uint64_t canonicalKey, std::uint64_t seed,
                                          std::uint64_t blockLength);

} // namespace solver::score_book
