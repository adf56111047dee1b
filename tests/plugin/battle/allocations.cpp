/*
 * Replaces the global new and delete to count each thread's calls of new; under the address or
 * thread sanitizer the count stays 0.
 */
#include "tests/plugin/battle/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int64_t count = 0;
}

int64_t Allocations::Count() { return count; }

#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
void* operator new(size_t size) {
    ++count;
    // malloc(0) may return null, which would be taken for a failure here.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
#endif
