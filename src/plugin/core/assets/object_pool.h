#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Keeps inactive nodes under a name for reuse, first in, first out.
class ObjectPool {
public:
    static ObjectPool& GetInstance();

    /// A pooled node, activated and put under `parent` where it stood in the world; else a new copy of the template.
    /// Empty when that cannot be loaded.
    Ref<Node> GetPrefab(const std::string& poolName, const std::string& bundleName, const std::string& assetName,
                        const Ref<Node>& parent);
    /// The node's `T`, which is added when it has none.
    template <class T>
    Ref<T> GetPrefab(const std::string& poolName, const std::string& bundleName, const std::string& assetName,
                     const Ref<Node>& parent) {
        const Ref<Node> node = GetPrefab(poolName, bundleName, assetName, parent);
        return node ? node->GetOrAdd<T>() : nullptr;
    }
    /// Deactivates the node where it is. A node that is pooled already is left alone.
    void RecyclePrefab(const std::string& poolName, const Ref<Node>& node);

private:
    std::map<std::string, std::deque<Ref<Node>>> pools;
};

}  // namespace Fish
