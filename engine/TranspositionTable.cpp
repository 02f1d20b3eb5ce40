#include "engine/TranspositionTable.h"

#include <cstdlib>
#include <cstring>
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

// A slot: the key's low 32 bits, then the packed bound.
constexpr std::size_t keyBytes = sizeof(std::uint32_t);
constexpr std::size_t slotBytes = keyBytes + 1;

std::uint64_t slotOf(std::uint64_t key) {
    return key % TranspositionTable::entryCount * slotBytes;
}

// Fresh pages from the system are zero already: the table costs neither time nor resident
// memory until the search writes to it.
unsigned char* zeroedSlots() {
    void* memory = std::calloc(TranspositionTable::entryCount, slotBytes);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return static_cast<unsigned char*>(memory);
}

} // namespace

void TranspositionTable::FreeMemory::operator()(void* memory) const {
    std::free(memory);
}

void TranspositionTable::prepare() {
    if (slots_ == nullptr) {
        slots_.reset(zeroedSlots());
    }
}

Bound TranspositionTable::find(std::uint64_t key) const {
    const unsigned char* slot = &slots_[slotOf(key)];
    std::uint32_t stored = 0;
    std::memcpy(&stored, slot, keyBytes);
    if (stored != static_cast<std::uint32_t>(key)) {
        return {};
    }
    return unpack(slot[keyBytes]);
}

void TranspositionTable::store(std::uint64_t key, Bound bound) {
    unsigned char* slot = &slots_[slotOf(key)];
    const auto stored = static_cast<std::uint32_t>(key);
    std::memcpy(slot, &stored, keyBytes);
    slot[keyBytes] = pack(bound);
}

} // namespace solver
