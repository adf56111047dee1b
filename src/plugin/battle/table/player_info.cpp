/*
 * Builds a seated player's record from the server's data and keeps its stakes and totals current.
 * Change copies a weapon's row into the stake and looks up the next unlock, so assigning weaponId
 * alone would leave the two out of step. A value of -1 means not sent: the constructor turns it
 * into 0 for the arena's two counts, while ChangeData keeps the old total.
 */
#include "plugin/battle/table/player_info.h"

#include "engine/base/log.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/events/player_events.h"

namespace Fish {
namespace {

/// The server's "none" or "unchanged".
constexpr int kNotSent = -1;
constexpr int kWingItemOffset = 10000;

}  // namespace

void PlayerInfo::WeaponInfo::Change(int id) {
    weaponId = id;
    if (const auto weapon = Config::GetWeapon(id)) {
        multiple = weapon->multiple;
        costGold = weapon->weaponCost;
        interval = weapon->cooldown;
    } else {
        // By now weaponId is the new one, while multiple, costGold and interval still belong to
        // the former weapon.
        Log::Warning("weapon {0} is not in the weapon table", id);
    }

    const auto unlock = Config::GetWeaponUnlock(id);
    if (!unlock) {
        unlock_weaponId = unlock_multiple = unlock_spendDmd = unlock_recvGold = 0;
        return;
    }
    unlock_weaponId = unlock->nextWeaponId;
    unlock_spendDmd = unlock->unlockCost;
    unlock_recvGold = unlock->unlockAward;
    if (const auto next = Config::GetWeapon(unlock->nextWeaponId)) unlock_multiple = next->multiple;
}

PlayerInfo::PlayerInfo(const MsgTableInfo::Player& info)
    : userId(info.uid),
      name(info.nm),
      gold(info.chip),
      diamond(info.dmd),
      seatId(info.sid),
      level(info.uLv),
      charm(info.charm),
      purl(info.purl),
      sex(info.sex),
      vipLv(info.vipLv),
      leftBullet(info.leftBullet == kNotSent ? 0 : info.leftBullet),
      score(info.score == kNotSent ? 0 : info.score),
      dailyTask(info.dailyTask),
      cannonId(BattleContext::inst.isKnownCannon(info.crgId) ? info.crgId : kPlainCannon),
      cannonLevel(info.crgLevel),
      curWeapon(info.gLvNow),
      maxWeapon(info.gLv),
      rareGunDict(info.rareGunDict) {
    // Item 10003 is wing 3: the check takes the bare id, but the full number is stored. A wing
    // that fails leaves 0 and no wingInfo.
    if (info.dressWing > kWingItemOffset && BattleContext::inst.isVisibleWing(info.dressWing - kWingItemOffset)) {
        dressWing = info.dressWing;
        wingInfo = info.wingInfo;
    }
}

void PlayerInfo::ChangeData(const MsgChg::Ud& userdata) {
    if (userdata.chip != kNotSent) {
        // Stored before the event, so a handler that reads the player sees the new total.
        gold = userdata.chip;
        EventCenter::Trigger(Events::EVT_GOLD_INFO_CHG, userId, gold, false);
    }
    if (userdata.diamond != kNotSent) {
        diamond = userdata.diamond;
        EventCenter::Trigger(Events::EVT_DIAMOND_INFO_CHG, userId, diamond, false);
    }
    if (userdata.charm != kNotSent) charm = userdata.charm;
}

}  // namespace Fish
