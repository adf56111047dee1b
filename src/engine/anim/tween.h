#pragma once

#include <functional>
#include <memory>

#include "engine/anim/easing.h"
#include "engine/scene/callback.h"
#include "engine/scene/node.h"

namespace engine {

class Curve;

/// A change over time that code starts: it runs from the moment it is made, on the scaled frame clock, and ends
/// silently with its target. This is a handle; dropping it stops nothing, and an empty one ignores every call.
///
///     Tween::LocalMoveX(panel, 0, 0.3f).Ease(EaseType::Linear).OnComplete({this, &Menu::OnShown});
///     Tween::Sequence(card).Append(Tween::Scale(card, 1.05f, 0.2f)).AppendInterval(1).AppendCallback(done);
///
/// A tween takes its start value when its turn comes, and eases `QuadOut` unless it is told otherwise.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Applies the eased progress, which may overshoot 0..1.
    using Apply = std::function<void(float)>;

    Tween() = default;

    /// Anything else: `begin` runs when the tween's turn comes, and returns what to do with its progress.
    static Tween Custom(const Ref<Object>& target, float seconds, std::function<Apply()> begin);
    static Tween Number(const Ref<Object>& target, float from, float to, float seconds, Apply apply);

    static Tween Move(const Ref<Node>& node, Vec3 worldPosition, float seconds);
    static Tween MoveX(const Ref<Node>& node, float worldX, float seconds);
    static Tween LocalMove(const Ref<Node>& node, Vec3 position, float seconds);
    static Tween LocalMoveX(const Ref<Node>& node, float x, float seconds);
    static Tween LocalMoveY(const Ref<Node>& node, float y, float seconds);
    static Tween AnchoredMove(const Ref<Node>& node, Vec2 position, float seconds);
    /// Along one arc that rises `height` above the straight way.
    static Tween LocalJump(const Ref<Node>& node, Vec3 position, float height, float seconds);
    /// Swings the local position `swingsPerSecond` times to opposite sides, and ends where it began.
    static Tween Shake(const Ref<Node>& node, float strength, int swingsPerSecond, float seconds);
    static Tween Scale(const Ref<Node>& node, Vec3 scale, float seconds);
    static Tween Scale(const Ref<Node>& node, float scale, float seconds);
    static Tween ScaleY(const Ref<Node>& node, float y, float seconds);
    /// Each angle goes the shorter way.
    static Tween LocalRotate(const Ref<Node>& node, Vec3 angles, float seconds);
    /// Turns about the node's own axes, by whole turns too.
    static Tween LocalRotateBy(const Ref<Node>& node, Vec3 angles, float seconds);
    /// The alpha of the node's own canvas group, renderer or graphic.
    static Tween Fade(const Ref<Node>& node, float alpha, float seconds);

    /// Runs the tweens that are put into it, which then belong to it alone. Build it before the frame ends.
    static Tween Sequence(const Ref<Object>& target);
    Tween Append(const Tween& part) const;
    /// Starts together with the part that was appended last.
    Tween Join(const Tween& part) const;
    Tween Insert(double time, const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback<> call) const;

    Tween Ease(EaseType ease) const;
    Tween Ease(const Curve& curve) const;
    Tween Delay(float seconds) const;
    /// Every run begins from the first one's start value.
    Tween Loops(int runs) const;
    Tween OnComplete(Callback<> call) const;

    Tween Pause() const;
    Tween Play() const;
    /// Stops it where it stands, without completing it.
    void Kill() const;
    /// Running or paused.
    bool IsActive() const;

    /// These go by the target that a tween or a whole sequence was made with.
    static void KillAll(const Ref<Object>& target);
    static void PauseAll(const Ref<Object>& target);

private:
    struct State;

    std::shared_ptr<State> state_;
};

}  // namespace engine
