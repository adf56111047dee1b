#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Owns the nodes and components and runs their hooks. For the scene's own files only.
///
/// Any hook may create, move or destroy anything, so every walk here goes over a copy or by index, and memory is
/// freed only between hooks, at the frame's end.
class Lifecycle {
public:
    using Hook = Component::Hook;

    static std::vector<Ref<Node>>& Roots();
    static void Adopt(std::unique_ptr<Object> object);

    /// Brings the subtree in line with its active flags.
    static void RefreshActivity(Node& node);
    static void AdoptChildrenAsRoots(Node& holder);
    /// Creates, enables or disables a component to match its node and its own flag.
    static void Refresh(Component& component);

    static void StartNewComponents();
    /// Runs one of the per-frame hooks on every started component.
    static void RunEverywhere(Hook hook);
    static void MarkUnused(Component& component, Hook hook);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    static void DestroyLater(const Ref<Node>& node);
    static void DestroyLater(const Ref<Component>& component);
    static void DestroyNow(Node& node);
    static void DestroyNow(Component& component);
    static void DestroyRoots(bool persistentToo);
    static void DestroyDue();
    static void FreeDestroyed();

    static constexpr Hook kFixedUpdate = Hook::FixedUpdate, kUpdate = Hook::Update, kLateUpdate = Hook::LateUpdate,
                          kEndOfFrame = Hook::EndOfFrame;

private:
    static void Run(Component& component, Hook hook);
    static void RunSteps(Component& component, Hook hook);
    static bool Needs(const Component& component, Hook hook);
    static void PropagateActivity(Node& node, std::vector<Ref<Component>>& affected);
    static void Release(Component& component);
    static void Bury(const Object& object);
    static std::vector<Ref<Component>> CreatedComponents();
};

}  // namespace engine
