#include "allocation_count.h"

#include <cstdlib>
#include <new>

namespace {
int64_t allocations = 0;
}

int64_t AllocationCount() {
    return allocations;
}

// GCC cannot see that the replaced operator new hands out malloc's memory, so it warns that free
// receives a mismatched pointer.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
