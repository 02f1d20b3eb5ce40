#pragma once

// The solver's memory of bounds it has proved, keyed by position. Fixed size, allocated on first
// use and kept for the solver's life, so that one job profits from the ones before it; an entry
// is simply overwritten by the next position that falls on its slot.
//
// A key below 2^49 is stored as its low 32 bits at slot key % entryCount. As entryCount exceeds
// 2^17, the slot and the stored bits together tell every key from every other one: a hit is
// never a different position. The bits and the bound of a slot lie side by side, five bytes in
// all, so that a look-up costs one trip to memory, not two.

#include <cstdint>
#include <memory>

namespace solver {

// A bound on a score, as the search proves it.
struct Bound {
    enum class Kind : std::uint8_t { none, upper, lower };
    Kind kind = Kind::none;
    int score = 0;
};

class TranspositionTable {
public:
    // A prime: 40 MB in all.
    static constexpr std::uint64_t entryCount = 8'388'593;

    // Allocates the table when it has not been yet; the only allocation the table makes.
    void prepare();
    Bound find(std::uint64_t key) const;
    void store(std::uint64_t key, Bound bound);

private:
    struct FreeMemory {
        void operator()(void* memory) const;
    };

    std::unique_ptr<unsigned char[], FreeMemory> slots_;
};

} // namespace solver
