/*
 * Works on a queue of free ids, taken at the front and returned at the back.
 */
#include "plugin/battle/table/id_allocator.h"

#include <algorithm>

namespace Fish {

int IDAllocator::Alloc() {
    if (freeIds_.empty()) return 0;
    const int id = freeIds_.front();
    freeIds_.pop_front();
    return id;
}

void IDAllocator::Free(int id) {
    // A second entry would let one id go out twice.
    if (id >= min_ && id <= max_ && std::ranges::count(freeIds_, id) == 0) freeIds_.push_back(id);
}

void IDAllocator::Reset() {
    freeIds_.clear();
    for (int id = min_; id <= max_; ++id) freeIds_.push_back(id);
}

}  // namespace Fish
