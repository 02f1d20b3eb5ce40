#include "engine/TranspositionTable.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace solver {

namespace {

// A bound packs into one byte: 0 for an empty slot, then every upper bound, then every lower
// bound. Scores lie within ±scoreLimit.
constexpr int scoreLimit = 21;
constexpr int scoreSpan = 2 * scoreLimit + 1;

std::uint8_t pack(Bound bound) {
    const int offset = bound.kind == Bound::Kind::upper ? 1 : 1 + scoreSpan;
    return static_cast<std::uint8_t>(bound.score + scoreLimit + offset);
}

Bound unpack(std::uint8_t packed) {
    if (packed == 0) {
        return {};
    }
    if (packed <= scoreSpan) {
        return {Bound::Kind::upper, packed - 1 - scoreLimit};
    }
    return {Bound::Kind::lower, packed - 1 - scoreSpan - scoreLimit};
}

// The slot kept by work, then the latest and the one before it.
constexpr int keptSlot = 0;
constexpr int latestSlot = 1;
constexpr int earlierSlot = 2;
constexpr int noSlot = -1;

} // namespace

struct alignas(16) TranspositionTable::Bucket {
    std::array<std::uint32_t, 3> keys;
    std::array<std::uint8_t, 3> bounds;
    std::uint8_t keptWork;

    int slotOf(std::uint32_t key) const {
        const auto found = std::find(keys.begin(), keys.end(), key);
        return found == keys.end() ? noSlot : static_cast<int>(found - keys.begin());
    }
    void put(int slot, std::uint32_t key, std::uint8_t bound) {
        keys[slot] = key;
        bounds[slot] = bound;
    }
    // Into the latest slot, the one before it going unless it holds `key` already.
    void putLatest(std::uint32_t key, std::uint8_t bound) {
        if (keys[latestSlot] != key) {
            put(earlierSlot, keys[latestSlot], bounds[latestSlot]);
        }
        put(latestSlot, key, bound);
    }
};

static_assert(sizeof(TranspositionTable::Bucket) == 16);

namespace {

// Fresh pages from the system are zero already: the table costs neither time nor resident
// memory until the search writes to it.
TranspositionTable::Bucket* zeroedBuckets() {
    void* memory = std::calloc(TranspositionTable::bucketCount, sizeof(TranspositionTable::Bucket));
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return static_cast<TranspositionTable::Bucket*>(memory);
}

} // namespace

void TranspositionTable::FreeMemory::operator()(void* memory) const {
    std::free(memory);
}

void TranspositionTable::prepare() {
    if (buckets_ == nullptr) {
        buckets_.reset(zeroedBuckets());
    }
}

void TranspositionTable::prefetch(std::uint64_t key) const {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(&buckets_[bucketOf(key)]);
#else
    static_cast<void>(key); // a hint only: without it a find merely waits longer
#endif
}

Bound TranspositionTable::find(std::uint64_t key) const {
    const Bucket& bucket = buckets_[bucketOf(key)];
    const int slot = bucket.slotOf(static_cast<std::uint32_t>(key));
    return slot == noSlot ? Bound{} : unpack(bucket.bounds[slot]);
}

void TranspositionTable::store(std::uint64_t key, Bound bound, int work) {
    Bucket& bucket = buckets_[bucketOf(key)];
    const auto stored = static_cast<std::uint32_t>(key);
    const std::uint8_t packed = pack(bound);
    const auto workByte = static_cast<std::uint8_t>(std::min(work, 255));
    const int slot = bucket.slotOf(stored);
    if (slot == keptSlot || workByte >= bucket.keptWork) {
        if (slot != keptSlot) {
            bucket.putLatest(bucket.keys[keptSlot], bucket.bounds[keptSlot]);
        }
        bucket.put(keptSlot, stored, packed);
        bucket.keptWork = workByte;
    } else {
        bucket.putLatest(stored, packed);
    }
}

} // namespace solver
