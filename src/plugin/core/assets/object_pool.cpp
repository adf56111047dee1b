/*
 * Lends out nodes from queues kept by pool name, and loads a new copy of the template when a queue
 * has no living node left. A node that is lent out is in no queue, so it is only reused once it
 * has been recycled.
 */
#include "plugin/core/assets/object_pool.h"

#include <algorithm>

#include "plugin/core/assets/asset.h"

namespace Fish {

ObjectPool& ObjectPool::GetInstance() {
    static ObjectPool instance;
    return instance;
}

Ref<Node> ObjectPool::GetPrefab(const std::string& poolName, const std::string& bundleName,
                                const std::string& assetName, const Ref<Node>& parent) {
    Ref<Node> node;
    if (const auto pool = pools.find(poolName); pool != pools.end()) {
        // A scene change destroys pooled nodes like any others.
        for (auto& queue = pool->second; !node && !queue.empty(); queue.pop_front()) node = queue.front();
    }
    if (!node) return Asset::LoadPrefab(parent, bundleName, assetName);
    node->SetParent(parent, Keep::World);
    node->SetActive(true);
    return node;
}

void ObjectPool::RecyclePrefab(const std::string& poolName, const Ref<Node>& node) {
    node->SetActive(false);
    auto& queue = pools[poolName];
    // A node queued twice could be handed out to two callers at the same time.
    if (std::ranges::find(queue, node) == queue.end()) queue.push_back(node);
}

}  // namespace Fish
