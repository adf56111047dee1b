#pragma once

#include <deque>
#include <map>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Reuses the copies of a component's node. A copy is either in use or free, and is a root of the scene.
class PrefabPool {
public:
    static PrefabPool& Inst();

    template <class T>
    Ref<T> Spawn(const Ref<T>& prefab, Vec3 position = {}, const Quat& rotation = {}) {
        return SpawnCopy(prefab, position, rotation).template As<T>();
    }
    /// Destroys the node of a component that this pool has not handed out. A free copy is left alone.
    void Recycle(const Ref<Component>& copy);
    /// The free copies.
    int Count(const Ref<Component>& prefab);
    /// Forgets all copies without touching them.
    void Clear();

private:
    Ref<Component> SpawnCopy(const Ref<Component>& prefab, Vec3 position, const Quat& rotation);
    /// Without those that have been destroyed meanwhile.
    std::deque<Ref<Component>>& getObjectsByPrefab(const Ref<Component>& prefab);

    std::map<Ref<Component>, std::deque<Ref<Component>>> _prefab2objects;
    std::map<Ref<Component>, Ref<Component>> _object2prefab;
};

/// The one `PrefabPool`, in short.
class PrefabPoolHelper {
public:
    template <class T>
    static Ref<T> Spawn(const Ref<T>& prefab, Vec3 position = {}, const Quat& rotation = {}) {
        return PrefabPool::Inst().Spawn(prefab, position, rotation);
    }
    static void Recycle(const Ref<Component>& copy) { PrefabPool::Inst().Recycle(copy); }
    static int Count(const Ref<Component>& prefab) { return PrefabPool::Inst().Count(prefab); }
};

}  // namespace Fish
