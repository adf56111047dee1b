/*
 * Plays the firing animation and sound of a seat's cannon, and tells whether a cannon may keep to
 * a locked fish. Only the ordinary cannon overrides Fire; the drill and laser launchers inherit
 * the empty one. Sounds are limited to the local player, so other seats' shots stay silent here.
 */
#include "plugin/battle/seats/player_weapon.h"

#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/equipment_rows.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/player/me.h"

namespace Fish {

void PlayerWeapon::Describe(Class<PlayerWeapon>& c) {
    c.Method("Fire", &PlayerWeapon::Fire)
        .Method("PlayRareGunEffect", &PlayerWeapon::PlayRareGunEffect)
        .Method("StopRareGunEffect", &PlayerWeapon::StopRareGunEffect);
}

bool PlayerWeapon::CanTrackFish(const PlayerInfo& player) {
    const PlayerPtr me = FindPlayer(Me::userId);
    // Also false while the local player is not found among the players.
    if (!me || me->curWeapon.weaponId > me->maxWeapon.weaponId) return false;
    // In fury the gold must cover the stake times the fury level plus one: a cost of 100 at level
    // 2 needs 300. Widening the cost first keeps the product in 64 bits.
    return !player.isFury || player.gold >= int64_t{player.curWeapon.costGold} * (Me::furyLevel + 1);
}

bool PlayerWeapon::IsLocal() const { return playerInfo && playerInfo->userId == Me::userId; }

void PlayerWeapon::PlayFireMusic() const {
    // For another player's seat the look stays null, so one check covers both that case and a
    // missing row.
    const auto look = IsLocal() ? Config::GetPaotai(playerInfo->cannonId) : nullptr;
    if (!look) return;
    if (Game::play && Game::play->isSkillFury)
        Audio::PlayEffect(look->fury_audio);
    else if (look->fire_audio == kPlainShot)
        PlayPlainShot();
    else
        Audio::PlayEffect(look->fire_audio);
}

void PlayerWeapon::PlayPlainShot() const {
    // The upper bound is exclusive, hence the + 1 that lets "fire6" be drawn.
    if (IsLocal()) Audio::PlayEffect(Format("{0}{1}", kPlainShot, Random::Range(1, kPlainShotVariants + 1)));
}

void PlayerWeaponCannon::Describe(Class<PlayerWeaponCannon>& c) { c.Base<PlayerWeapon>(); }

void PlayerWeaponCannon::OnStart() { animator_ = GetNode()->GetInChildren<Animator>(); }

void PlayerWeaponCannon::Fire() {
    if (!animator_) return;
    animator_->Restart("fire");
    PlayFireMusic();
}

void PlayerWeaponDrill::Describe(Class<PlayerWeaponDrill>& c) { c.Base<PlayerWeapon>(); }

void PlayerWeaponLaser::Describe(Class<PlayerWeaponLaser>& c) { c.Base<PlayerWeapon>(); }

}  // namespace Fish
