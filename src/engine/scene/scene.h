#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// All the nodes there are. `Scenes` (engine/assets) fills it from a file.
class Scene {
public:
    /// No copy: for walks that change nothing.
    static std::span<const Ref<Node>> Roots();

    // These see active nodes only.
    /// The first node of that name at any depth; a path goes on down from there. A leading "/" starts at the roots.
    static Ref<Node> Find(std::string_view path);
    static Ref<Node> FindWithTag(std::string_view tag);
    template <class T>
    static Ref<T> FindComponent() {
        for (const Ref<Node>& root : Roots())
            if (Ref<T> found = root->IsActiveSelf() ? root->GetInChildren<T>() : nullptr) return found;
        return {};
    }

    /// Replaces an inactive node by its children. They wake together, so each finds the others as it is created.
    static void AdoptChildrenAsRoots(const Ref<Node>& holder);
    /// Destroys every root that is not persistent.
    static void Unload();
    static void NotifyFocus(bool focused);
    /// Tells every component that the program ends, then destroys all nodes: the persistent ones last, newest first.
    static void Shutdown();
};

void RegisterSceneClasses();

}  // namespace engine
