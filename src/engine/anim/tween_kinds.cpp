/*
 * Builds the stock tweens on top of Custom: each passes a function that, when called, reads the
 * node's start value and returns another that sets the value for a progress t. Reading there
 * rather than when the tween is made lets a tween start from wherever the node is by then. Most
 * set the exact target at t == 1, so rounding in Lerp leaves no residue.
 */
#include <algorithm>

#include "engine/anim/appearance.h"
#include "engine/anim/tween.h"

namespace engine {
namespace {

template <class T>
Tween Whole(const Ref<Node>& node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
    return Tween::Custom(node, seconds, [=] {
        return [=, from = (*node.*get)()](float t) { (*node.*set)(t == 1 ? to : Lerp(from, to, t)); };
    });
}

/// Leaves the other axes to whoever else moves them.
Tween OneAxis(const Ref<Node>& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), float Vec3::*axis, float to,
              float seconds) {
    return Tween::Custom(node, seconds, [=] {
        return [=, from = (*node.*get)().*axis](float t) {
            // Reads the whole vector afresh on each call, so an X tween and a Y tween of one node
            // can run together without undoing each other.
            Vec3 value = (*node.*get)();
            value.*axis = t == 1 ? to : Lerp(from, to, t);
            (*node.*set)(value);
        };
    });
}

// The signed turn of at most half a circle. From 350 to 10 the sum is -160, which wraps to 200 and
// gives 20, not -340.
float ShorterTurn(float from, float to) { return WrapDegrees(to - from + 180) - 180; }

}  // namespace

Tween Tween::Number(const Ref<Object>& target, float from, float to, float seconds, Apply apply) {
    return Custom(target, seconds, [=] { return [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween Tween::Move(const Ref<Node>& node, Vec3 worldPosition, float seconds) {
    return Whole(node, &Node::WorldPosition, &Node::SetWorldPosition, worldPosition, seconds);
}

Tween Tween::MoveX(const Ref<Node>& node, float worldX, float seconds) {
    return OneAxis(node, &Node::WorldPosition, &Node::SetWorldPosition, &Vec3::x, worldX, seconds);
}

Tween Tween::LocalMove(const Ref<Node>& node, Vec3 position, float seconds) {
    return Whole(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween Tween::LocalMoveX(const Ref<Node>& node, float x, float seconds) {
    return OneAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::x, x, seconds);
}

Tween Tween::LocalMoveY(const Ref<Node>& node, float y, float seconds) {
    return OneAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::y, y, seconds);
}

Tween Tween::AnchoredMove(const Ref<Node>& node, Vec2 position, float seconds) {
    return Whole(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, seconds);
}

// The arc 4 * height * t * (1 - t) is 0 at both ends and exactly `height` at t = 0.5. Linear
// easing keeps the rise and fall symmetric in time.
Tween Tween::LocalJump(const Ref<Node>& node, Vec3 position, float height, float seconds) {
    const auto begin = [=] {
        return [=, from = node->LocalPosition()](float t) {
            node->SetLocalPosition(Lerp(from, position, t) + Vec3{0, 4 * height * t * (1 - t), 0});
        };
    };
    return Custom(node, seconds, begin).Ease(EaseType::Linear);
}

Tween Tween::Shake(const Ref<Node>& node, float strength, int swingsPerSecond, float seconds) {
    // A whole number of half sine waves, so the offset is back at 0 when the time is up: 10 a
    // second for 0.55 s gives 5. At least two, so that even a short shake goes both ways.
    const float swings = std::max(2.f, std::floor(swingsPerSecond * seconds));
    const Vec3 reach = Vec2{1, 1}.Normalized() * strength;
    const auto begin = [=] {
        return [=, rest = node->LocalPosition()](float t) {
            node->SetLocalPosition(t == 1 ? rest : rest + reach * std::sin(t * swings * kPi));
        };
    };
    return Custom(node, seconds, begin).Ease(EaseType::Linear);
}

Tween Tween::Scale(const Ref<Node>& node, Vec3 scale, float seconds) {
    return Whole(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween Tween::Scale(const Ref<Node>& node, float scale, float seconds) { return Scale(node, Vec3::All(scale), seconds); }

Tween Tween::ScaleY(const Ref<Node>& node, float y, float seconds) {
    return OneAxis(node, &Node::LocalScale, &Node::SetLocalScale, &Vec3::y, y, seconds);
}

Tween Tween::LocalRotate(const Ref<Node>& node, Vec3 angles, float seconds) {
    return Custom(node, seconds, [=] {
        const Vec3 from = node->LocalEuler();
        const Vec3 turn{ShorterTurn(from.x, angles.x), ShorterTurn(from.y, angles.y), ShorterTurn(from.z, angles.z)};
        // The sum may run past 360, as in 350 + 20 = 370; the last step sets the angles that were
        // asked for.
        return [=](float t) { node->SetLocalEuler(t == 1 ? angles : from + turn * t); };
    });
}

Tween Tween::LocalRotateBy(const Ref<Node>& node, Vec3 angles, float seconds) {
    return Custom(node, seconds, [=] {
        // Scales the angles rather than blending two rotations, so a turn of 360 passes through
        // 180 halfway instead of standing still.
        return [=, from = node->LocalRotation()](float t) { node->SetLocalRotation(from * Quat::Euler(angles * t)); };
    });
}

Tween Tween::Fade(const Ref<Node>& node, float alpha, float seconds) {
    return Custom(node, seconds, [=] {
        const Appearance appearance(*node);
        return [=, from = appearance.Alpha()](float t) { appearance.SetAlpha(Lerp(from, alpha, t)); };
    });
}

}  // namespace engine
