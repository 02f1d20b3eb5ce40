#pragma once

#include <cstddef>

// Heap allocations made through operator new in this test program so far. The test program
// replaces the global operator new to count them; the replacement forwards to malloc, so it works
// under AddressSanitizer too.
std::size_t heapAllocations();
