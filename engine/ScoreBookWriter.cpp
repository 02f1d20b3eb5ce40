#include "engine/ScoreBookWriter.h"

#include "engine/ScoreBookCells.h"
#include "engine/SolverScore.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

namespace solver {

namespace {

using Cells = std::array<std::uint64_t, score_book::blocks>;
// An entry, by its index, and the one cell it held alone when it left the table.
using Peeled = std::pair<std::uint32_t, std::uint64_t>;

// With 1.23 cells an entry, a seed leaves some entries with no cell of their own only now and
// then (seed 0 has served every shipped book); this many seeds in a row, never.
constexpr std::uint64_t seedsTried = 64;
static_assert(seedsTried <= score_book::seedLimit);

// The order in which the entries can leave the table, each when it holds a cell that no entry
// left behind holds; empty when some entries keep sharing their cells.
std::vector<Peeled> peelingOrder(const std::vector<Cells>& cells, std::uint64_t cellCount) {
    std::vector<std::uint32_t> holders(cellCount);
    std::vector<std::uint32_t> holdersXor(cellCount);
    for (std::uint32_t index = 0; index < cells.size(); ++index) {
        for (const std::uint64_t cell : cells[index]) {
            ++holders[cell];
            holdersXor[cell] ^= index;
        }
    }
    std::vector<std::uint64_t> lone;
    for (std::uint64_t cell = 0; cell < cellCount; ++cell) {
        if (holders[cell] == 1) {
            lone.push_back(cell);
        }
    }
    std::vector<Peeled> order;
    order.reserve(cells.size());
    while (!lone.empty()) {
        const std::uint64_t cell = lone.back();
        lone.pop_back();
        if (holders[cell] != 1) {
            continue;
        }
        const std::uint32_t index = holdersXor[cell];
        order.emplace_back(index, cell);
        for (const std::uint64_t other : cells[index]) {
            --holders[other];
            holdersXor[other] ^= index;
            if (holders[other] == 1) {
                lone.push_back(other);
            }
        }
    }
    if (order.size() != cells.size()) {
        order.clear();
    }
    return order;
}

// Each entry's cells XOR to its score: set in the reverse of the order in which they left the
// table, an entry's own cell is set after every other cell of it, and is never set again.
std::string cellBytes(const std::vector<ScoreEntry>& entries, const std::vector<Cells>& cells,
                      const std::vector<Peeled>& order, std::uint64_t cellCount) {
    std::string table(cellCount, '\0');
    for (auto peeled = order.rbegin(); peeled != order.rend(); ++peeled) {
        const auto [index, ownCell] = *peeled;
        auto value = static_cast<unsigned char>(entries[index].score + score_book::scoreBias);
        for (const std::uint64_t cell : cells[index]) {
            if (cell != ownCell) {
                value ^= static_cast<unsigned char>(table[cell]);
            }
        }
        table[ownCell] = static_cast<char>(value);
    }
    return table;
}

void appendLittleEndian(std::string& bytes, std::uint64_t value, int size) {
    for (int index = 0; index < size; ++index) {
        bytes += static_cast<char>(value >> (8 * index) & 0xff);
    }
}

void checkEntries(std::vector<ScoreEntry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const ScoreEntry& a, const ScoreEntry& b) {
        return a.canonicalKey < b.canonicalKey;
    });
    const auto twice = std::adjacent_find(
        entries.begin(), entries.end(),
        [](const ScoreEntry& a, const ScoreEntry& b) { return a.canonicalKey == b.canonicalKey; });
    if (twice != entries.end()) {
        throw std::invalid_argument("score book: the key " + std::to_string(twice->canonicalKey) +
                                    " comes twice");
    }
    for (const ScoreEntry& entry : entries) {
        if (std::abs(entry.score) > discsPerSide) {
            throw std::invalid_argument("score book: " + std::to_string(entry.score) +
                                        " is no score");
        }
    }
    if (entries.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::invalid_argument("score book: too many positions");
    }
}

} // namespace

std::string scoreBookBytes(std::vector<ScoreEntry> entries, int depth) {
    using namespace score_book;
    if (depth < 0 || depth > solverCells) {
        throw std::invalid_argument("score book: no depth of " + std::to_string(depth) + " discs");
    }
    checkEntries(entries);
    const std::uint64_t blockLength = blockLengthFor(entries.size());
    const std::uint64_t cellCount = blocks * blockLength;
    std::vector<Cells> cells(entries.size());
    for (std::uint64_t seed = 0; seed < seedsTried; ++seed) {
        for (std::size_t index = 0; index < entries.size(); ++index) {
            cells[index] = cellsOf(entries[index].canonicalKey, seed, blockLength);
        }
        const std::vector<Peeled> order = peelingOrder(cells, cellCount);
        if (order.size() != entries.size()) {
            continue;
        }
        std::string bytes(magic);
        appendLittleEndian(bytes, entries.size(), 4);
        appendLittleEndian(bytes, static_cast<std::uint64_t>(depth), 1);
        appendLittleEndian(bytes, 0, 3);
        appendLittleEndian(bytes, seed, 4);
        appendLittleEndian(bytes, blockLength, 4);
        return bytes + cellBytes(entries, cells, order, cellCount);
    }
    throw std::runtime_error("score book: no seed gives each position a cell of its own");
}

} // namespace solver
