/*
 * Gives each object a unique id and a pooled cell that holds this id while the object lives, which
 * a Ref compares with its own copy.
 */
#include "engine/scene/object.h"

#include <deque>
#include <vector>

#include "engine/base/error.h"

namespace engine {

namespace {

struct LifeCells {
    // A deque, since growing at the end leaves the cells' addresses valid.
    std::deque<uint64_t> all;
    std::vector<uint64_t*> unused;
    uint64_t lastId = 0;
};

// Never destroyed: static objects and their handles may outlive any other static.
LifeCells& Cells() {
    static auto* cells = new LifeCells;
    return *cells;
}

}  // namespace

Object::Object() {
    LifeCells& cells = Cells();
    if (cells.unused.empty()) cells.unused.push_back(&cells.all.emplace_back());
    lifeCell_ = cells.unused.back();
    cells.unused.pop_back();
    *lifeCell_ = instanceId_ = ++cells.lastId;
}

Object::~Object() {
    RevokeRefs();
    // The next owner writes a new, larger id here, so old handles still test false.
    Cells().unused.push_back(lifeCell_);
}

void detail::ThrowDeadRef(bool wasSet) {
    throw Error(wasSet ? "The object has been destroyed" : "The object reference is empty");
}

}  // namespace engine
