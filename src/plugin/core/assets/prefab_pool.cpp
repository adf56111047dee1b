/*
 * Hands out copies of a component's node and takes them back for reuse. A copy is listed in
 * _object2prefab while it is in use, and in its prefab's queue in _prefab2objects while it is
 * free. References to destroyed copies turn empty, so they are swept from a queue each time it is
 * fetched.
 */
#include "plugin/core/assets/prefab_pool.h"

#include <algorithm>

#include "engine/base/error.h"

namespace Fish {
namespace {

Ref<Component> CopyOf(const Component& prefab) {
    const Ref<Node> node = prefab.GetNode()->Clone();
    for (const Ref<Component>& component : node->ComponentsView()) {
        const Component& candidate = *component;
        // typeid compares the dynamic types, so a component of a base or derived class does not
        // match.
        if (typeid(candidate) == typeid(prefab)) return component;
    }
    Destroy(node);
    throw Error("'{0}' cannot be pooled: its component is not registered", prefab.GetNode()->Name());
}

}  // namespace

PrefabPool& PrefabPool::Inst() {
    static PrefabPool inst;
    return inst;
}

std::deque<Ref<Component>>& PrefabPool::getObjectsByPrefab(const Ref<Component>& prefab) {
    auto& queue = _prefab2objects[prefab];
    std::erase_if(queue, [](const Ref<Component>& copy) { return !copy; });
    return queue;
}

Ref<Component> PrefabPool::SpawnCopy(const Ref<Component>& prefab, Vec3 position, const Quat& rotation) {
    Ref<Component> copy;
    if (auto& queue = getObjectsByPrefab(prefab); !queue.empty()) {
        copy = queue.front();
        queue.pop_front();
    } else {
        // Copies destroyed while in use don't pass through Recycle, so their entries are dropped
        // here, when a new copy is made.
        std::erase_if(_object2prefab, [](const auto& entry) { return !entry.first; });
        copy = CopyOf(*prefab);
    }
    _object2prefab[copy] = prefab;
    const Ref<Node> node = copy->GetNode();
    node->SetParent(nullptr);
    node->SetLocalPosition(position);
    node->SetLocalRotation(rotation);
    node->SetActive(true);
    return copy;
}

void PrefabPool::Recycle(const Ref<Component>& copy) {
    if (!copy) return;
    // extract tests and removes in one step, so a second Recycle of the same copy falls through to
    // the search of the free queues.
    if (const auto inUse = _object2prefab.extract(copy)) {
        getObjectsByPrefab(inUse.mapped()).push_back(copy);
        copy->GetNode()->SetParent(nullptr);
        copy->GetNode()->SetActive(false);
        return;
    }
    const auto holdsIt = [&](const auto& entry) { return std::ranges::count(entry.second, copy) > 0; };
    if (std::ranges::none_of(_prefab2objects, holdsIt)) Destroy(copy->GetNode());
}

int PrefabPool::Count(const Ref<Component>& prefab) { return getObjectsByPrefab(prefab).size(); }

void PrefabPool::Clear() {
    _prefab2objects.clear();
    _object2prefab.clear();
}

}  // namespace Fish
