// Replaces the global operator new/delete and interposes malloc, calloc and realloc for this
// executable (the shared libraries' calls bind to these too), counting while counting is on. The
// blocks themselves come from glibc's allocator, so any free() releases them.
//
// BENCH_ALLOCATION_TRACE=1 in the environment writes the call stack of every counted allocation to
// standard error (one frame per line, a blank line after each), to find where they come from.
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {
std::atomic<bool> counting{false};
std::atomic<std::uint64_t> newCount{0};
std::atomic<std::uint64_t> cCount{0};
const bool tracing = std::getenv("BENCH_ALLOCATION_TRACE") != nullptr;
thread_local bool inTrace = false; // backtrace() may allocate itself

void noteAllocation(std::atomic<std::uint64_t>& counter) {
    if (!counting.load(std::memory_order_relaxed) || inTrace)
        return;
    counter.fetch_add(1, std::memory_order_relaxed);
    if (!tracing)
        return;
    inTrace = true;
    void* frames[24];
    const int depth = backtrace(frames, 24);
    backtrace_symbols_fd(frames + 1, depth - 1, STDERR_FILENO);
    (void)!write(STDERR_FILENO, "\n", 1);
    inTrace = false;
}

void* allocate(std::size_t size) {
    noteAllocation(newCount);
    void* block = __libc_malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    noteAllocation(newCount);
    void* block = __libc_memalign(std::size_t(alignment), size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    return block;
}
} // namespace

namespace bench {

void setCountingAllocations(bool on) {
    counting.store(on, std::memory_order_relaxed);
}

Allocations allocationsCounted() {
    return {newCount.load(), cCount.load()};
}

void resetAllocationCounts() {
    newCount = 0;
    cCount = 0;
}

} // namespace bench

extern "C" {
void* malloc(std::size_t size) {
    noteAllocation(cCount);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    noteAllocation(cCount);
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    noteAllocation(cCount);
    return __libc_realloc(block, size);
}
}

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return allocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return allocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* block) noexcept {
    __libc_free(block);
}
void operator delete[](void* block) noexcept {
    __libc_free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    __libc_free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    __libc_free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    __libc_free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    __libc_free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    __libc_free(block);
}
