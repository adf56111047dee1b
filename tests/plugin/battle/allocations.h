#pragma once

#include <cstdint>

/// Counts this thread's calls of `new`.
struct Allocations {
    /// Sanitizers bring an allocator of their own.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    static constexpr bool kAreCounted = false;
#else
    static constexpr bool kAreCounted = true;
#endif

    static int64_t Count();
};
