#include "engine/TranspositionTable.h"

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

std::uint64_t slotOf(std::uint64_t key) {
    return key % TranspositionTable::entryCount;
}

// Fresh pages from the system are zero already: the table costs neither time nor resident
// memory until the search writes to it.
template <typename Value> Value* zeroedValues(std::uint64_t count) {
    void* memory = std::calloc(count, sizeof(Value));
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return static_cast<Value*>(memory);
}

} // namespace

void TranspositionTable::FreeMemory::operator()(void* memory) const {
    std::free(memory);
}

void TranspositionTable::prepare() {
    if (keys_ == nullptr) {
        keys_.reset(zeroedValues<std::uint32_t>(entryCount));
        bounds_.reset(zeroedValues<std::uint8_t>(entryCount));
    }
}

Bound TranspositionTable::find(std::uint64_t key) const {
    const std::uint64_t slot = slotOf(key);
    if (keys_[slot] != static_cast<std::uint32_t>(key)) {
        return {};
    }
    return unpack(bounds_[slot]);
}

void TranspositionTable::store(std::uint64_t key, Bound bound) {
    const std::uint64_t slot = slotOf(key);
    keys_[slot] = static_cast<std::uint32_t>(key);
    bounds_[slot] = pack(bound);
}

} // namespace solver
