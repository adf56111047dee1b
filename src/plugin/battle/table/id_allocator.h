#pragma once

#include <deque>

namespace Fish {

/// Hands out the ids of a range in turn, so that one that has just come back is the last to go out again.
class IDAllocator {
public:
    IDAllocator(int min, int max) : min_(min), max_(max) { Reset(); }

    /// 0 when none is free.
    int Alloc();
    /// Ignores an id that is free already or outside the range.
    void Free(int id);
    void Reset();

private:
    int min_, max_;
    std::deque<int> freeIds_;
};

}  // namespace Fish
