#pragma once

#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

class FishNode;

/// Whether the fury of that cannon is a beam, which casts no net.
bool IsLaserFury(int cannonId);

/// A bullet in flight, in the table's frame. It flies in legs timed by the clock: from edge to edge until the battle
/// view finds it inside a fish, or to its locked fish, where it reports the hit itself.
class BulletNode : public Component {
public:
    /// From the fire point to a new bullet, in view units.
    static constexpr float BATTERY_RADIUS = 1;

    static void Describe(Class<BulletNode>& c);

    /// With a fish, `ptView` is not used.
    void Init(int seat, int id, int weaponId, Vec2 ptView, const Ref<FishNode>& fish);
    /// Its fish has died or left the screen.
    virtual void MoveFreely();
    void Die(bool hasEffect);

    /// The direction of flight in design units, as a hit is reported with.
    Vec2 dir() const;
    /// Degrees counter-clockwise from straight up.
    float rotation() const { return rotation_; }

    int seatId = 0;
    int bulletId = 0;
    Ref<FishNode> fishNode;      ///< The locked fish.
    bool enableCollide = false;  ///< In free flight.

protected:
    virtual void InitTransform(int weaponId, Vec2 ptView);
    /// `alpha` is how much of the leg's time has passed, up to 1.
    virtual void Step(float /*alpha*/) {}
    virtual void DieEffect() {}
    /// The milliseconds that the way to the locked fish takes.
    virtual int64_t LockedLegTime() const;
    /// The seconds for which a dead bullet is still seen.
    virtual float LingerTime() const { return 0; }

    /// Turns towards a direction, as far as a cannon can.
    void Rotate(Vec2 direction);
    void ReportHit();

    Vec2 srcPoint_, dstPoint_;

private:
    void OnUpdate() override;

    void MoveToEdge();
    void MoveToFish();
    void StartLeg(int64_t millis);
    float FlightTime() const;
    void OnReachEdgePoint();
    void SetRotation(float degrees);

    int64_t srcTick_ = 0, dstTick_ = 0;  // Equal while it stands still.
    int bulletSpeed_ = 0;                // Design units a second.
    Vec2 moveDir_;
    float rotation_ = 0;
};

/// A bullet that homes on its locked fish and casts a net where it hits.
class BulletNodeNormal : public BulletNode {
public:
    static void Describe(Class<BulletNodeNormal>& c);

private:
    void Step(float alpha) override;
    void DieEffect() override;
};

/// Puts a net away after a while. One that a bullet cast goes into the pool of its template, so that the next net of
/// the kind springs open on the same node; any other goes.
class BulletNet : public Component {
public:
    /// The net of the template `poolName` has been shown where a bullet died.
    void Cast(std::string poolName);

private:
    void OnStart() override;
    void PutAway();

    std::string poolName_;
    bool cast_ = false;
};

/// Turns its node to a random angle each time that it is shown.
class BulletRandomRotate : public Component {
    void OnEnable() override;
};

}  // namespace Fish
