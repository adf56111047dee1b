#pragma once

#include <vector>

#include "engine/base/frame_clock.h"
#include "engine/scene/callback.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace engine {

/// Behaviour on a node. Override the hooks that you need; an exception in one is logged and the frame goes on.
///
/// A component is created and enabled as soon as its node is active, inside the load and with its template's
/// fields set. It starts later, before its first update, so its creator can fill it in between.
class Component : public Object {
public:
    static void Describe(Class<Component>& c);
    Component();
    ~Component() override;

    const Ref<Node>& GetNode() const { return node_; }
    /// Another component of the same node.
    template <class T>
    Ref<T> Get() const {
        return node_->Get<T>();
    }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active node: between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }
    bool HasRole(ComponentRole role) const { return (roles_ & RoleBit(role)) != 0; }

    /// Runs the routine up to its first wait. It stops when the node goes inactive or the component is destroyed,
    /// and doesn't start on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    enum class Hook : uint8_t { Create, Enable, Start, FixedUpdate, Update, LateUpdate, EndOfFrame, Disable, Destroy };

    /// For a class that is meant to be derived from: call it in the constructor instead of overriding the hook, and
    /// no subclass can lose the step. Steps run before the hook; for `Disable` and `Destroy`, after it.
    template <class T>
    void Always(Hook hook, void (T::*step)()) {
        AddStep(hook, static_cast<void (Component::*)()>(step));
    }
    /// For the constructor of the base class that the role names.
    void AddRole(ComponentRole role) { roles_ |= RoleBit(role); }

private:
    friend class Lifecycle;
    friend class Node;

    struct Step {
        Hook hook;
        void (Component::*method)();
    };

    // Private, so that nobody calls the base: the per-frame ones take the component off that list.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    /// After the frame has been drawn.
    virtual void OnEndOfFrame();
    virtual void OnDisable() {}
    /// Runs only if `OnCreate` has, and while the services still live: also at scene unload and at exit.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    void AddStep(Hook hook, void (Component::*method)());

    Ref<Node> node_;
    std::vector<Step> steps_;
    std::vector<RoutineHandle> routines_;
    uint16_t unusedHooks_ = 0;
    ComponentRoles roles_ = 0;
    bool enabled_ = true, running_ = false, created_ = false, started_ = false, dying_ = false;
};

}  // namespace engine
