/*
 * Replaces the global operator new and delete of the whole test program so that tests can read how
 * many allocations have been made. Each form of new goes through one of two allocators, plain or
 * aligned, which bump a shared counter before calling malloc. The throwing forms then turn a null
 * result into bad_alloc, while the nothrow forms hand it back. Each form of delete has to release
 * memory the way the matching new obtained it.
 */
#include "tests/engine/AllocationCounter.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Relaxed order is enough: the count must not lose increments between threads, but no other data
// is published through it.
std::atomic<std::size_t> allocations{0};

void* allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which orThrow would take for exhausted memory, so an empty
    // request asks for one byte.
    return std::malloc(size != 0 ? size : 1);
}

// Not every C library has aligned_alloc (Windows' has none), so an aligned block is carved out
// of a plain one, with the plain block's address kept just before it for the delete.
void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // The extra bytes cover the stored pointer and the worst shift to the next aligned address.
    void* block = std::malloc(size + align + sizeof(void*));
    if (block == nullptr) {
        return nullptr;
    }
    const auto first = reinterpret_cast<std::uintptr_t>(block) + sizeof(void*);
    // Rounds up to a multiple of align. With 8-byte pointers, a block at 1000 and alignment 64,
    // first is 1008 and the result 1024; the slot at 1016 then holds 1000.
    void** aligned = reinterpret_cast<void**>((first + align - 1) / align * align);
    aligned[-1] = block;
    return aligned;
}

void freeAligned(void* memory) {
    if (memory != nullptr) {
        // The pointer handed out is not the one malloc returned, so the block's address is read
        // back from the slot before it.
        std::free(static_cast<void**>(memory)[-1]);
    }
}

void* orThrow(void* memory) {
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

} // namespace

std::size_t heapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    return orThrow(allocate(size));
}
void* operator new[](std::size_t size) {
    return orThrow(allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return orThrow(allocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return orThrow(allocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
// The aligned forms must end in freeAligned, since plain free would be given an address inside the
// block.
void operator delete(void* memory, std::align_val_t) noexcept {
    freeAligned(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    freeAligned(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    freeAligned(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    freeAligned(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    freeAligned(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    freeAligned(memory);
}
