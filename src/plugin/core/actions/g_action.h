#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/scene/callback.h"
#include "engine/scene/node.h"
#include "plugin/core/prelude.h"

namespace Fish {

class GAction;
using ActionPtr = std::shared_ptr<GAction>;

/// Drives one node, at once or over a time. This base is also the empty action, and makes all the others:
///
///     RunAction(coin, GAction::Sequence(GAction::ScaleTo(0.2f, 1, 1, 1)->Ease(EaseType::BackOut),
///                                       GAction::DelayTime(1), GAction::RemoveSelf()));
///
/// Positions, angles and scales are local. An action serves one node at a time: `Clone` it for another.
class GAction : public std::enable_shared_from_this<GAction> {
public:
    using CallBack = Callback<>;

    static void Describe(Class<GAction>& c);

    static ActionPtr Show();
    static ActionPtr Hide();
    static ActionPtr RemoveSelf();
    static ActionPtr FlipX();
    static ActionPtr FlipY();
    static ActionPtr CallFunc(CallBack cb);

    static ActionPtr DelayTime(float interval);
    static ActionPtr MoveBy(float duration, Vec2 deltaPosition);
    static ActionPtr MoveTo(float duration, Vec3 endPosition);
    static ActionPtr BezierTo(float duration, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    static ActionPtr RotateBy(float duration, float deltaAngle);
    static ActionPtr RotateTo(float duration, float destAngle);
    static ActionPtr ScaleTo(float duration, float sx, float sy, float sz);
    static ActionPtr ScaleBy(float duration, float sx, float sy, float sz);
    /// The node's own sprite renderer or UI graphic.
    static ActionPtr FadeTo(float duration, float alpha);
    static ActionPtr TintTo(float duration, float r, float g, float b);
    /// Fades every renderer of the node's tree.
    static ActionPtr BlendTo(float duration, float a);
    /// The flash of a fish that is hit.
    static ActionPtr Flash();
    /// Shows the sprites prefix01, prefix02, ... The frames are cached under `name`.
    static ActionPtr Animate(const std::string& name, const std::string& atlasName, const std::string& prefix,
                             int frameCount, float interval);
    static ActionPtr Animate(const std::string& name, const std::string& atlasName, const std::string& prefix,
                             const std::vector<int>& frameIds, float interval);

    /// One after another.
    static ActionPtr Sequence(const std::vector<ActionPtr>& actions);
    template <class... More>
    static ActionPtr Sequence(const ActionPtr& first, const More&... more) {
        return Sequence(std::vector<ActionPtr>{first, more...});
    }
    /// Side by side.
    static ActionPtr Spawn(const std::vector<ActionPtr>& actions);
    template <class... More>
    static ActionPtr Spawn(const ActionPtr& first, const More&... more) {
        return Spawn(std::vector<ActionPtr>{first, more...});
    }
    static ActionPtr Repeat(ActionPtr action, uint32_t times);
    /// Takes an action that has a duration, and works only at the top: not as a part of another action.
    static ActionPtr RepeatForever(const ActionPtr& action);

    virtual ~GAction() = default;

    /// An unstarted action with the same arguments. The ease is not copied.
    virtual ActionPtr Clone() const;
    virtual bool IsDone() const { return true; }
    virtual void StartWithTarget(const Ref<Node>& node) { target = node; }
    virtual void Step(float /*dt*/) {}
    virtual void Stop() { target = nullptr; }
    /// `t` runs from 0 to 1.
    virtual void Update(float /*t*/) {}
    /// Moves, turns, scales, `FadeTo` and `BezierTo` heed it.
    ActionPtr Ease(EaseType type);

    bool markDelete = false;
    float duration = 0;
    Ref<Node> target;
    EaseType ease = EaseType::Linear;
};

/// The action starts at the manager's next pass.
void RunAction(const Ref<Node>& node, ActionPtr action);
/// These two reach only actions that have started: not one that was run in this very frame.
void StopAction(const Ref<Node>& node, const ActionPtr& action);
void StopAllActions(const Ref<Node>& node);

}  // namespace Fish
