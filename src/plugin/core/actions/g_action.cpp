/*
 * Builds actions and exposes them to scripts, so that callers deal in pointers to the base and
 * need not know the concrete classes. The factories only construct: no node is touched until
 * `RunAction` hands the result to `GActionManager`, whose pass starts and steps it. `Describe`
 * binds functions directly where one signature fits, and goes through small adapters where a
 * script's argument may take one of two shapes.
 */
#include "plugin/core/actions/g_action.h"

#include "engine/base/error.h"
#include "engine/scene/registry.h"
#include "plugin/core/actions/color_actions.h"
#include "plugin/core/actions/composite_actions.h"
#include "plugin/core/actions/frame_animation.h"
#include "plugin/core/actions/g_action_manager.h"
#include "plugin/core/actions/instant_actions.h"
#include "plugin/core/actions/pose_actions.h"

namespace Fish {
namespace {

/// A script hands over one action, or several as a list.
std::vector<ActionPtr> ActionsIn(const Value& value) {
    // Testing the kind first lets a script pass an action bare: it becomes a list of one, which
    // `Sequence` and `Spawn` take like a longer list.
    if (value.GetKind() == Value::Kind::List) return value.As<std::vector<ActionPtr>>();
    return {value.As<ActionPtr>()};
}

// Chooses the overload by the shape of `frames`: the number 3 stands for the ids 1, 2, 3, while a
// list such as 2, 5 is used as given, in its own order.
ActionPtr AnimateFromScript(const std::string& name, const std::string& atlasName, const std::string& prefix,
                            const Value& frames, float interval) {
    if (frames.GetKind() != Value::Kind::List)
        return GAction::Animate(name, atlasName, prefix, frames.As<int>(), interval);
    return GAction::Animate(name, atlasName, prefix, frames.As<std::vector<int>>(), interval);
}

}  // namespace

// `Animate`, `Sequence` and `Spawn` are overloaded, so their plain address would be ambiguous; the
// adapters give each name a single signature. The unary plus turns a captureless lambda into a
// function pointer. `RunAction` and the two stops are free functions that scripts see as statics
// of the class.
void GAction::Describe(Class<GAction>& c) {
    c.Static("Show", &Show)
        .Static("Hide", &Hide)
        .Static("RemoveSelf", &RemoveSelf)
        .Static("FlipX", &FlipX)
        .Static("FlipY", &FlipY)
        .Static("CallFunc", &CallFunc)
        .Static("DelayTime", &DelayTime)
        .Static("MoveBy", &MoveBy)
        .Static("MoveTo", &MoveTo)
        .Static("BezierTo", &BezierTo)
        .Static("RotateBy", &RotateBy)
        .Static("RotateTo", &RotateTo)
        .Static("ScaleTo", &ScaleTo)
        .Static("ScaleBy", &ScaleBy)
        .Static("FadeTo", &FadeTo)
        .Static("TintTo", &TintTo)
        .Static("BlendTo", &BlendTo)
        .Static("Flash", &Flash)
        .Static("Animate", &AnimateFromScript)
        .Static(
            "Sequence", +[](const Value& actions) { return Sequence(ActionsIn(actions)); })
        .Static(
            "Spawn", +[](const Value& actions) { return Spawn(ActionsIn(actions)); })
        .Static("Repeat", &Repeat)
        .Static("RepeatForever", &RepeatForever)
        .Static("RunAction", &RunAction)
        .Static("StopAction", &StopAction)
        .Static("StopAllActions", &StopAllActions)
        .Method("Ease", &GAction::Ease)
        .Method("Clone", &GAction::Clone)
        .ReadOnlyField("duration", &GAction::duration);
}

// A derived class that doesn't override this clones into the empty action, which is done at its
// first step.
ActionPtr GAction::Clone() const { return std::make_shared<GAction>(); }

// Changes this very action and returns it, so that the call can be chained inside a `Sequence`.
// The action must already be held by a shared pointer, as those from the factories are; otherwise
// `shared_from_this` throws.
ActionPtr GAction::Ease(EaseType type) {
    ease = type;
    return shared_from_this();
}

ActionPtr GAction::Show() { return std::make_shared<GActionShow>(); }
ActionPtr GAction::Hide() { return std::make_shared<GActionHide>(); }
ActionPtr GAction::RemoveSelf() { return std::make_shared<GActionRemoveSelf>(); }
ActionPtr GAction::FlipX() { return std::make_shared<GActionFlipX>(); }
ActionPtr GAction::FlipY() { return std::make_shared<GActionFlipY>(); }
ActionPtr GAction::CallFunc(CallBack cb) { return std::make_shared<GActionCallFunc>(std::move(cb)); }
ActionPtr GAction::DelayTime(float interval) { return std::make_shared<GActionDelayTime>(interval); }

ActionPtr GAction::MoveBy(float duration, Vec2 deltaPosition) {
    return std::make_shared<GActionMoveBy>(duration, deltaPosition);
}

// The distance is not known yet. It is worked out from the node's position when the action starts,
// so the node may still move until then.
ActionPtr GAction::MoveTo(float duration, Vec3 endPosition) {
    return std::make_shared<GActionMoveTo>(duration, endPosition);
}

ActionPtr GAction::BezierTo(float duration, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return std::make_shared<GActionBezierTo>(duration, p0, p1, p2, p3);
}

ActionPtr GAction::RotateBy(float duration, float deltaAngle) {
    return std::make_shared<GActionRotateBy>(duration, deltaAngle);
}

ActionPtr GAction::RotateTo(float duration, float destAngle) {
    return std::make_shared<GActionRotateTo>(duration, destAngle);
}

ActionPtr GAction::ScaleTo(float duration, float sx, float sy, float sz) {
    return std::make_shared<GActionScaleTo>(duration, Vec3{sx, sy, sz});
}

ActionPtr GAction::ScaleBy(float duration, float sx, float sy, float sz) {
    return std::make_shared<GActionScaleBy>(duration, Vec3{sx, sy, sz});
}

ActionPtr GAction::FadeTo(float duration, float alpha) { return std::make_shared<GActionFadeTo>(duration, alpha); }

ActionPtr GAction::TintTo(float duration, float r, float g, float b) {
    return std::make_shared<GActionTintTo>(duration, Color{r, g, b, 1});
}

ActionPtr GAction::BlendTo(float duration, float a) { return std::make_shared<GActionBlendTo>(duration, a); }
ActionPtr GAction::Flash() { return std::make_shared<GActionFlash>(); }

// Only the frames are cached under `name`. The interval stays with the action, so two calls with
// one name share sprites but may run at different speeds.
ActionPtr GAction::Animate(const std::string& name, const std::string& atlasName, const std::string& prefix,
                           int frameCount, float interval) {
    return std::make_shared<GActionAnimate>(FrameManager::GetParam(name, atlasName, prefix, frameCount, interval));
}

// Shares its cache with the overload above: if `name` was first used with a count, the ids given
// here are not looked at.
ActionPtr GAction::Animate(const std::string& name, const std::string& atlasName, const std::string& prefix,
                           const std::vector<int>& frameIds, float interval) {
    return std::make_shared<GActionAnimate>(FrameManager::GetParam(name, atlasName, prefix, frameIds, interval));
}

ActionPtr GAction::Sequence(const std::vector<ActionPtr>& actions) { return GActionSequence::Create(actions); }
ActionPtr GAction::Spawn(const std::vector<ActionPtr>& actions) { return GActionSpawn::Create(actions); }

// A null action is refused while the caller is still building, before anything is queued.
ActionPtr GAction::Repeat(ActionPtr action, uint32_t times) {
    if (!action) throw Error("Repeat needs an action");
    return std::make_shared<GActionRepeat>(std::move(action), times);
}

ActionPtr GAction::RepeatForever(const ActionPtr& action) {
    // The cast gives null both for a null pointer and for an action of another kind, so one test
    // covers the two. `DelayTime` passes; `Show`, which is done at once, throws.
    auto interval = std::dynamic_pointer_cast<GActionInterval>(action);
    if (!interval) throw Error("RepeatForever needs an action that has a duration");
    return std::make_shared<GActionRepeatForever>(std::move(interval));
}

// Only queues the action, so a null action throws here, but a failure to start shows up later, in
// the log of the manager's pass.
void RunAction(const Ref<Node>& node, ActionPtr action) { GActionManager::Run(node, std::move(action)); }
// Only marks the action; the manager's pass takes it off the list.
void StopAction(const Ref<Node>& node, const ActionPtr& action) { GActionManager::Stop(node, action); }
void StopAllActions(const Ref<Node>& node) { GActionManager::StopAll(node); }

}  // namespace Fish
