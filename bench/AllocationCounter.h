#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made by the whole process while counting is on: `operator new` (all forms) and
// the C allocator (malloc, calloc, realloc), which Qt's containers and strings use directly.
struct Allocations {
    std::uint64_t operatorNew = 0;
    std::uint64_t cAllocator = 0;
    std::uint64_t total() const { return operatorNew + cAllocator; }
};

void setCountingAllocations(bool on);
Allocations allocationsCounted();
void resetAllocationCounts();

} // namespace bench
