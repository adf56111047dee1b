/*
 * Finds active nodes by path or tag and passes changes to the whole tree on to `Lifecycle`. Both
 * searches walk down from the roots through `FirstAmong`, each with a test of its own, and stop at
 * the first hit. `Shutdown` ends the scene in a fixed order, and `RegisterSceneClasses` describes
 * scene types to the registry.
 */
#include "engine/scene/scene.h"

#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/registry.h"
#include "engine/scene/running_routine.h"

namespace engine {

namespace {

/// The first thing that `pick` makes of an active node, depth first.
template <class Pick>
Ref<Node> FirstAmong(std::span<const Ref<Node>> nodes, const Pick& pick) {
    for (const Ref<Node>& node : nodes) {
        // An inactive node hides its whole subtree, as the walk does not descend into it.
        if (!node->IsActiveInHierarchy()) continue;
        if (Ref<Node> found = pick(node)) return found;
        if (Ref<Node> found = FirstAmong(node->ChildrenView(), pick)) return found;
    }
    return {};
}

}  // namespace

std::span<const Ref<Node>> Scene::Roots() { return Lifecycle::Roots(); }

Ref<Node> Scene::Find(std::string_view path) {
    bool fromRoots = path.starts_with('/');
    if (fromRoots) path.remove_prefix(1);
    size_t slash = path.find('/');
    // For "/menu/title" the slash is at 4 once the leading one is cut, so a root named "menu" is
    // asked for "title". An empty result lets the walk go on to another "menu".
    return FirstAmong(Roots(), [&](const Ref<Node>& node) -> Ref<Node> {
        if (node->Name() != path.substr(0, slash) || (fromRoots && node->Parent())) return {};
        Ref<Node> found = slash == path.npos ? node : node->Find(path.substr(slash + 1));
        return found && found->IsActiveInHierarchy() ? found : nullptr;
    });
}

Ref<Node> Scene::FindWithTag(std::string_view tag) {
    return FirstAmong(Roots(), [&](const Ref<Node>& node) { return node->Tag() == tag ? node : nullptr; });
}

void Scene::AdoptChildrenAsRoots(const Ref<Node>& holder) { Lifecycle::AdoptChildrenAsRoots(*holder); }

void Scene::Unload() { Lifecycle::DestroyRoots(false); }

void Scene::NotifyFocus(bool focused) { Lifecycle::NotifyFocus(focused); }

void Scene::Shutdown() {
    // Components hear of the end while their nodes still exist. This must not be called from a
    // routine, whose frame could be freed here while it executes.
    Lifecycle::NotifyQuit();
    Lifecycle::DestroyRoots(true);
    RunningRoutine::FreeStopped();
    Lifecycle::FreeDestroyed();
}

void RegisterSceneClasses() {
    RegisterEnum<Layer>({{"Default", kLayerDefault},
                         {"UI", kLayerUI},
                         {"OutUI", kLayerOutUI},
                         {"Perspective", kLayerPerspective},
                         {"Effect", kLayerEffect}});
    Register<Node, Component>();
    RegisterWith<Scene>(
        [](Class<Scene>& c) { c.Static("Find", &Scene::Find).Static("FindWithTag", &Scene::FindWithTag); });
    RegisterWith<FrameClock>([](Class<FrameClock>& c) {
        c.StaticProperty("delta", &FrameClock::Delta).StaticProperty("now", &FrameClock::Now);
    });
}

}  // namespace engine
