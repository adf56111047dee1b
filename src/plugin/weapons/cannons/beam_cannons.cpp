/*
 * Drives the cannons that fire plain shots normally and hold a beam on the locked fish during
 * fury. BeamCannon follows the lock and the permission to fire through events, and its OnUpdate
 * shows, hides and stretches the beam from that state. The derived classes add their own shots,
 * sounds and poses, and two of them also drop the lock when the fish leaves the screen. A fish id
 * of 0 means that nothing is locked.
 */
#include "plugin/weapons/cannons/beam_cannons.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/registry.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/battle/table/players.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/config/equipment_rows.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/position.h"

namespace Fish {
namespace {

// The distance that the beam covers at a scale of 1.
constexpr float kBeamLength = 640;
constexpr std::string_view kBeamSound = "fury_laser";

// The transforming cannon.
constexpr int kAwakened = 1;
constexpr float kShotSeconds = 0.27f;
constexpr float kTransformSeconds = 3;
constexpr float kWingsOpenAfter = 1.5f;
constexpr float kWingsHiddenAgainAfter = 0.2f;

}  // namespace

void BeamCannon::Describe(Class<BeamCannon>& c) {
    c.Base<PlayerWeapon>()
        .OptionalField("bulletFuryEffect", &BeamCannon::bulletFuryEffect)
        .OptionalField("cannonFuryEffect", &BeamCannon::cannonFuryEffect)
        .OptionalField("batteryEff", &BeamCannon::batteryEff);
}

BeamCannon::BeamCannon() {
    // Hooks are used because derived classes override OnEnable without calling a base version;
    // these subscriptions must not depend on that.
    Always(Hook::Enable, &BeamCannon::Subscribe);
    Always(Hook::Disable, &BeamCannon::Unsubscribe);
}

void BeamCannon::Subscribe() {
    events_.Listen(Events::FIRE_ALLOW, {this, &BeamCannon::OnEventFireAllow});
    events_.Listen(Events::BATTERY_LOCK_FISH, {this, &BeamCannon::OnEventLockFish});
    events_.Listen(Events::BATTERY_UNLOCK_FISH, {this, &BeamCannon::OnEventUnlockFish});
    events_.Listen(Events::FISH_DIE, {this, [this](int fishId, int, int) { OnEventFishGone(fishId); }});
}

void BeamCannon::OnStart() {
    animator_ = GetNode()->GetInChildren<Animator>();
    // Takes over a lock made before this cannon began to listen, whose event it would have missed.
    // In the same way, a cannon that starts during fury plays its transformation at once.
    if (playerInfo) lockedFishId = playerInfo->lockFishId;
    ShowBeam(false);
    if (IsInFury()) PlayRareGunEffect();
}

void BeamCannon::OnUpdate() {
    const Ref<BattleView> field = BattleView::Current();
    if (!Game::players || !playerInfo || !field) return;
    // Checked every frame, so clearing `lockedFishId` is enough to make the beam disappear on the
    // next update.
    if (lockedFishId == 0 || !canFire || !CanTrackFish(*playerInfo)) return ShowBeam(false);
    if (!IsInFury() || !HasBeam()) return;

    const Vec2 muzzle = Position::GetFirePositionUI(Position::GetRelativeSeat(playerInfo->seatId));
    const float dist = (field->GetFishPosUI(lockedFishId) - muzzle).Length();
    ShowBeam(true);
    // Stretches the beam along its length to end at the fish: at a distance of 320 the scale is
    // 320 / 640 = 0.5.
    if (bulletFuryEffect) bulletFuryEffect->SetLocalScale({1, dist / kBeamLength, 1});
    SetEffect(dist);
}

bool BeamCannon::IsInFury() const { return playerInfo && playerInfo->isFury; }

void BeamCannon::PlayBeamSound() const {
    if (IsLocal() && lockedFishId != 0) Audio::PlayEffect(kBeamSound);
}

void BeamCannon::OnEventFireAllow(int seatId, bool allowed) {
    if (seatId == Game::seatId) canFire = allowed;
}

void BeamCannon::OnEventLockFish(int seatId, int fishId) {
    if (playerInfo && seatId == playerInfo->seatId) lockedFishId = fishId;
}

void BeamCannon::OnEventUnlockFish(int seatId) {
    // An unlock is ignored during fury, so the beam stays on its fish until that fish is gone or
    // another lock replaces it.
    if (playerInfo && seatId == playerInfo->seatId && !IsInFury()) ReleaseLock();
}

void BeamCannon::OnEventFishGone(int fishId) {
    if (fishId == lockedFishId) ReleaseLock();
}

void BeamCannon::ReleaseLock() {
    lockedFishId = 0;
    Idle();
}

void BeamCannon::ShowBeam(bool shown) const {
    // The parts are optional, and a cannon without one of them skips it.
    for (const Ref<Node>& part : {bulletFuryEffect, cannonFuryEffect, batteryEff})
        if (part) part->SetActive(shown);
}

void PlayerWeaponCannon109::Describe(Class<PlayerWeaponCannon109>& c) {
    c.Base<BeamCannon>()
        .Field("chibang", &PlayerWeaponCannon109::chibang)
        .OptionalField("skeleton", &PlayerWeaponCannon109::skeleton);
}

void PlayerWeaponCannon109::OnEnable() {
    events_.Listen(Events::INNER_FISH_OUT_SCREEN, {this, [this](int fishId, int) { OnEventFishGone(fishId); }});
}

int PlayerWeaponCannon109::RareLevel() const {
    return playerInfo ? Fish::RareLevel(playerInfo->rareGunDict, Weapon::kTransformingCannon) : 0;
}

void PlayerWeaponCannon109::Fire() {
    // There are three cases: a plain shot outside fury; just the beam sound for the local player's
    // awakened cannon, whose transformed pose a "fire" animation would replace; and for other fury
    // shots the animation with the sound from the cannon's own configuration. `playerInfo` cannot
    // be null in the last two, since IsInFury checks it.
    if (!IsInFury()) {
        PlayPlainShot();
        AnimateShot();
    } else if (IsLocal() && RareLevel() == kAwakened) {
        Audio::PlayEffect(kBeamSound);
    } else {
        AnimateShot();
        if (const auto look = Config::GetPaotai(playerInfo->cannonId)) Audio::PlayEffect(look->fury_audio);
    }
}

void PlayerWeaponCannon109::AnimateShot() {
    if (!skeleton) return;
    // Clearing the track drops a "standby" still queued by the previous shot, which could
    // otherwise cut into this one.
    skeleton->ClearTracks();
    skeleton->SetAnimation(0, "fire", false);
    skeleton->AddAnimation(0, "standby", true, kShotSeconds);
}

void PlayerWeaponCannon109::Idle() {
    if (skeleton) skeleton->SetAnimation(0, "standby", true);
}

void PlayerWeaponCannon109::PlayRareGunEffect() {
    if (RareLevel() != kAwakened || !IsInFury() || !skeleton) return;
    skeleton->ClearTracks();
    skeleton->SetAnimation(0, "changebefore", false);
    skeleton->AddAnimation(0, "standby2", true, kTransformSeconds);
    // Opening and hiding the wings share one handle, so each cancels the other. Without this, a
    // fury that ends within 1.5 s would hide the wings and then see them open.
    StopRoutine(unfolding_);
    unfolding_ = StartRoutine(ShowCannonEffect());
}

Routine PlayerWeaponCannon109::ShowCannonEffect() {
    co_await Seconds(kWingsOpenAfter);
    chibang->SetActive(true);
}

void PlayerWeaponCannon109::StopRareGunEffect() {
    // Unlike PlayRareGunEffect, this does not test for fury, so it works whether or not the flag
    // has been cleared already.
    if (RareLevel() != kAwakened || !skeleton) return;
    skeleton->SetAnimation(0, "changeafter", false);
    skeleton->AddAnimation(0, "standby", true, kTransformSeconds);
    StopRoutine(unfolding_);
    unfolding_ = StartRoutine(HideCannonEffect());
}

Routine PlayerWeaponCannon109::HideCannonEffect() {
    chibang->SetActive(false);
    // The second call also hides wings that were switched on again during these 0.2 s.
    co_await Seconds(kWingsHiddenAgainAfter);
    chibang->SetActive(false);
}

void PlayerWeaponCannon113::Describe(Class<PlayerWeaponCannon113>& c) {
    c.Base<BeamCannon>()
        .OptionalField("bulletFury", &BeamCannon::bulletFuryEffect)
        .OptionalField("aniObj", &BeamCannon::cannonFuryEffect);
}

void PlayerWeaponCannon113::OnEnable() {
    events_.Listen(Events::INNER_FISH_OUT_SCREEN, {this, [this](int fishId, int) { OnEventFishGone(fishId); }});
}

void PlayerWeaponCannon113::Fire() {
    // Without an animator the cannon does nothing on a shot: no plain shot and no sound.
    if (!animator_) return;
    if (IsInFury()) return PlayBeamSound();
    animator_->Restart("fire");
    PlayPlainShot();
}

void PlayerWeaponLaserCannon::Describe(Class<PlayerWeaponLaserCannon>& c) { c.Base<BeamCannon>(); }

void PlayerWeaponLaserCannon::Fire() {
    if (!animator_) return;
    if (IsInFury()) {
        animator_->Play("fire_fury");
        PlayBeamSound();
    } else {
        animator_->Restart("fire");
        PlayPlainShot();
    }
}

void PlayerWeaponLaserCannon::Idle() {
    if (animator_) animator_->Play("idle");
}

void PlayerWeaponLaserCannonMesh::Describe(Class<PlayerWeaponLaserCannonMesh>& c) {
    c.Base<PlayerWeaponLaserCannon>().Field("effect", &PlayerWeaponLaserCannonMesh::effect);
}

void PlayerWeaponLaserCannonMesh::SetEffect(float dist) {
    // Puts the effect at the far end of the beam, `dist` along the local y axis, so it follows the
    // barrel as it turns. The world rotation is then reset so that the effect itself does not tilt
    // with the barrel.
    effect->SetLocalPosition({0, dist, 0});
    effect->SetWorldRotation({});
}

}  // namespace Fish
