#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
}

namespace Fish {

struct PlayerInfo;

/// The cannon that a seat shows. It only presents, and decides nothing about shots. This base is still and silent.
class PlayerWeapon : public Component {
public:
    /// A cannon whose look names this sound plays one of its numbered variants: "fire1" to "fire6".
    static constexpr std::string_view kPlainShot = "fire";
    static constexpr int kPlainShotVariants = 6;

    static void Describe(Class<PlayerWeapon>& c);

    /// Shows one shot.
    virtual void Fire() {}
    // The seat's fury begins and ends.
    virtual void PlayRareGunEffect() {}
    virtual void StopRareGunEffect() {}

    /// Whether the cannon may keep to a locked fish: the local stake is unlocked, and a seat in fury can pay for it.
    static bool CanTrackFish(const PlayerInfo& player);

    /// Set by the battery before the start.
    std::shared_ptr<PlayerInfo> playerInfo;

protected:
    bool IsLocal() const;
    /// For the local player only: the sound that the cannon's row names.
    void PlayFireMusic() const;
    /// For the local player only: one of the ordinary shots' sounds.
    void PlayPlainShot() const;
};

/// An ordinary cannon.
class PlayerWeaponCannon : public PlayerWeapon {
public:
    static void Describe(Class<PlayerWeaponCannon>& c);
    void Fire() override;

private:
    void OnStart() override;

    Ref<Animator> animator_;
};

/// The launcher that a seat holds while it aims a drill. The drill's effect shows the shot.
class PlayerWeaponDrill : public PlayerWeapon {
public:
    static void Describe(Class<PlayerWeaponDrill>& c);
};

/// The cannon that a seat holds during the laser skill. The laser's effect shows the shot.
class PlayerWeaponLaser : public PlayerWeapon {
public:
    static void Describe(Class<PlayerWeaponLaser>& c);
};

}  // namespace Fish
