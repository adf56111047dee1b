#pragma once

#include "plugin/battle/seats/player_weapon.h"
#include "plugin/core/events/subscriptions.h"

namespace engine {
class Skeleton;
}

namespace Fish {

/// A cannon whose fury is a beam from its muzzle to the locked fish. Any of the beam's parts may be missing.
class BeamCannon : public PlayerWeapon {
public:
    static void Describe(Class<BeamCannon>& c);
    BeamCannon();

    Ref<Node> bulletFuryEffect;  ///< The beam: it points up, and is 640 long at scale 1.
    Ref<Node> cannonFuryEffect;  ///< The light at the muzzle.
    Ref<Node> batteryEff;        ///< The light around the cannon.
    int lockedFishId = 0;
    bool canFire = true;

protected:
    bool IsInFury() const;
    /// For the local player only, while a fish is locked.
    void PlayBeamSound() const;
    void OnEventFishGone(int fishId);

    Ref<Animator> animator_;
    Subscriptions events_;

private:
    virtual bool HasBeam() const { return true; }
    /// Each frame in which the beam shows, with its length.
    virtual void SetEffect(float /*dist*/) {}
    /// The lock has ended.
    virtual void Idle() {}

    void Subscribe();
    void Unsubscribe() { events_.Clear(); }
    void OnStart() final;
    void OnUpdate() final;
    void OnEventFireAllow(int seatId, bool allowed);
    void OnEventLockFish(int seatId, int fishId);
    void OnEventUnlockFish(int seatId);
    void ReleaseLock();
    void ShowBeam(bool shown) const;
};

/// The cannon that, once awakened, unfolds for its fury. Until then it has no beam.
class PlayerWeaponCannon109 : public BeamCannon {
public:
    static void Describe(Class<PlayerWeaponCannon109>& c);
    void Fire() override;
    void PlayRareGunEffect() override;
    void StopRareGunEffect() override;

    Ref<Node> chibang;  ///< The wings of its unfolded shape.
    Ref<Skeleton> skeleton;

private:
    void OnEnable() override;
    bool HasBeam() const override { return RareLevel() > 0; }
    void Idle() override;
    int RareLevel() const;
    void AnimateShot();
    Routine ShowCannonEffect();
    /// Hides the wings, and again a moment later, in case a show was on its way.
    Routine HideCannonEffect();

    RoutineHandle unfolding_;
};

/// A beam cannon that stands still during its fury.
class PlayerWeaponCannon113 : public BeamCannon {
public:
    static void Describe(Class<PlayerWeaponCannon113>& c);
    void Fire() override;

private:
    void OnEnable() override;
};

/// A beam cannon with a fury animation of its own.
class PlayerWeaponLaserCannon : public BeamCannon {
public:
    static void Describe(Class<PlayerWeaponLaserCannon>& c);
    void Fire() override;

private:
    void Idle() override;
};

/// The same, with an effect that stands upright on the fish.
class PlayerWeaponLaserCannonMesh : public PlayerWeaponLaserCannon {
public:
    static void Describe(Class<PlayerWeaponLaserCannonMesh>& c);

    Ref<Node> effect;

private:
    void SetEffect(float dist) override;
};

}  // namespace Fish
