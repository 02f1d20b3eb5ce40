#pragma once

// The solver's memory of bounds it has proved, keyed by position. Fixed size, allocated on first
// use and kept for the solver's life, so that one job profits from the ones before it.
//
// A key falls on bucket key % bucketCount, which has three slots: one keeps the bound that cost
// the most work to prove, the other two the latest bounds, so that a flood of cheap bounds never
// washes out the few that answer whole searches. A key below 2^49 is stored as its low 32 bits;
// as bucketCount exceeds 2^17, the bucket and the stored bits together tell every key from every
// other one: a hit is never a different position. A bucket is 16 bytes, aligned, so that a
// look-up costs one trip to memory.

#include <cstdint>
#include <memory>

namespace solver {

// A bound on a score, as the search proves it.
struct Bound {
    enum class Kind : std::uint8_t { none, upper, lower };
    Kind kind = Kind::none;
    int score = 0;

    friend bool operator==(const Bound&, const Bound&) = default;
};

class TranspositionTable {
public:
    // A prime just above 2^17: 2 MB in all, small enough to stay in the processor's cache beside
    // other programs' data, which answers far sooner than memory; a larger table saves too few
    // searches to repay its slower look-ups (4 MB took a fifth longer, 64 MB a quarter to a half).
    static constexpr std::uint64_t bucketCount = 131'101;

    // Allocates the table when it has not been yet; the only allocation the table makes.
    void prepare();
    Bound find(std::uint64_t key) const;
    // Asks the processor to fetch the bucket of `key` while other work goes on, so that a find
    // soon after does not wait for memory.
    void prefetch(std::uint64_t key) const;
    // `work` grows with the number of positions searched to prove the bound.
    void store(std::uint64_t key, Bound bound, int work);

    struct Bucket;

private:
    static std::uint64_t bucketOf(std::uint64_t key) { return key % bucketCount; }

    struct FreeMemory {
        void operator()(void* memory) const;
    };

    std::unique_ptr<Bucket[], FreeMemory> buckets_;
};

} // namespace solver
