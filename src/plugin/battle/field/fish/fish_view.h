#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace Fish {

/// A point of a fish's model at which coins burst out.
class FishGoldExplodeNode : public Component {
public:
    static void Describe(Class<FishGoldExplodeNode>& c);

    Vec3 center;  ///< Added to its node's world position.
    float size = 0;
};

/// A fish's model, with the parts that effects and skills take hold of. It is a child of the fish's root.
class FishView : public Component {
public:
    static void Describe(Class<FishView>& c);

    void Init(int resId, int id, double enterAt, double frozenAt, int path);
    void PlayHit();
    /// A killed fish wriggles and fades; one that flees swims faster.
    void PlayDeath(int reason);
    /// Stops or resumes the swimming strokes.
    void SetFrozen(bool frozen);
    /// A fish off the screen keeps the time of its strokes but poses its bones only once it comes on screen.
    void SetSeen(bool seen);

    int fishResId = 0;
    int fishId = 0;
    int pathId = 0;
    double enterTime = 0;
    double frozenTime = 0;

    Ref<Animator> animatorDie;   ///< Moves the whole model.
    Ref<Animator> animatorBone;  ///< Makes it swim.
    Ref<Animator> animatorShadow;
    Ref<Node> bone;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<FishGoldExplodeNode>> nodes;
    float fishSize = 1;
    Ref<Node> lockImage, matchMark;
    float animatorSpeed = 1;
    Ref<Node> cannonEffect;
    /// The seconds for which a killed fish wriggles before it fades.
    float wriggleTime = 0.8f;

private:
    void SetPace(float pace);
};

}  // namespace Fish
