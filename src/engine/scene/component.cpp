/*
 * Keeps a component's enabled flag, its routines and its constructor steps, and reports changes to
 * Lifecycle, which acts on them. The per-frame hooks defined here are reached only when a subclass
 * has no override, and then tell Lifecycle so.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/registry.h"
#include "engine/scene/running_routine.h"

namespace engine {

void Component::Describe(Class<Component>& c) {
    c.Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .ReadOnlyProperty("node", &Component::GetNode)
        .Method(
            "Get", +[](Component& self, std::string_view name) { return self.node_->GetByName(name); })
        .Method(
            "Destroy", +[](Component& self) { DestroyComponent(&self); });
}

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation only the flag is stored, for there is nothing to refresh yet.
    if (created_) Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying_ || !node_ || !node_->IsActiveInHierarchy()) return {};
    // Ended routines are dropped only here, so the list doesn't grow with every start.
    std::erase_if(routines_, [](const RoutineHandle& ended) { return !ended; });
    // Listed before it first runs, so that it can already be stopped from within. The handle is a
    // copy because the routine may start others and move the vector's elements.
    RoutineHandle started = routines_.emplace_back(RunningRoutine::Add(std::move(routine)));
    started->Resume();
    return started;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : routines_) StopRoutine(routine);
    routines_.clear();
}

void Component::AddStep(Hook hook, void (Component::*method)()) { steps_.push_back({hook, method}); }

void Component::OnFixedUpdate() { Lifecycle::MarkUnused(*this, Hook::FixedUpdate); }
void Component::OnUpdate() { Lifecycle::MarkUnused(*this, Hook::Update); }
void Component::OnLateUpdate() { Lifecycle::MarkUnused(*this, Hook::LateUpdate); }
void Component::OnEndOfFrame() { Lifecycle::MarkUnused(*this, Hook::EndOfFrame); }

}  // namespace engine
