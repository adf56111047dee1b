#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/prelude.h"

namespace Fish {

class FishCollider;
class FishController;
class FishView;
struct FishWave;

/// The root of a fish template, and the fish's face towards the rest of the game.
class FishNode : public Component {
public:
    static void Describe(Class<FishNode>& c);

    /// Throws for a fish without a table row or a path.
    void Init(const FishWave& wave);
    virtual void SetZ(float z);

    // In world units. A fish that is dead or off the screen is never hit.
    bool CheckCollision(Vec3 ptView) const;
    bool CheckCollision(Vec2 ptA, Vec2 ptB, float width) const;
    bool CheckCollision(const Ray& rayOrthographic, const Ray& rayPerspective) const;
    bool CheckInRange(Vec2 ptWorld, float radiusSquared) const;
    bool IsInScreen() const;

    /// Where bullets aim: a view point in the table's frame.
    Vec2 GetAnchor() const;
    /// Where that will be so many seconds from now.
    Vec2 CalcNextPosition(float time) const;

    void SetLockMark(bool isAnim);
    void ClearLockMark();
    void SetMatchMark();
    void ClearMatchMark();
    void SetTargetMark();
    void ClearTargetMark();

    /// A bullet of the local seat has hit it.
    virtual void OnBulletHit();
    void Freeze();
    /// Takes server times in seconds.
    void Unfreeze(double frozenTime, double unfrozenTime);
    // The tutorial's pauses, in which the fish treads water.
    void StopMove();
    void ContinueMove(double frozenTime, double unfrozenTime) { Unfreeze(frozenTime, unfrozenTime); }
    /// Unless its path has ended, the node stays for a few seconds so that the death can be seen.
    void Die(int reason, int seatId, const CommonItems& items, float dirx, float diry);

    int fishResId = 0;
    int fishId = 0;
    float zDepth = 0;  ///< Half of the slice that it takes in the stack of fish.
    Ref<FishController> controller;
    Ref<FishView> fishView;
    std::vector<Ref<FishCollider>> colliders;
    bool isAlive = false;

private:
    template <class Test>
    bool AnyCollider(Test test) const;
};

}  // namespace Fish
