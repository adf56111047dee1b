#pragma once

#include "plugin/core/events/event_center.h"
#include "plugin/core/events/payloads.h"

namespace Fish {
struct CannonRow;
struct MsgWeaponForge;
struct MsgWeaponPrivilege;
}  // namespace Fish

// Events of the cannons, wings, artifacts and skills.
namespace Fish::Events {

// Cannons
/// seatId, multiple, locked
inline constexpr Event<int, int, bool> EVT_MULTIPLE_CHANGED{"multiple_changed"};
/// seatId, crgId
inline constexpr Event<int, int> EVT_WEAPON_CHANGED{"weapon_changed"};
/// userId, crgId
inline constexpr Event<int64_t, int> EVT_WEAPON_CHANGED_VIEW{"weapon_changed_view"};
/// seatId, weaponId, gold
inline constexpr Event<int, int, int> EVT_WEAPON_UPGRADE{"weapon_upgrade"};
inline constexpr Event<> EVT_WEAPON_UPGRADE_NEW{"weapon_upgrade_new"};
inline constexpr Event<std::shared_ptr<MsgWeaponForge>> EVT_WEAPON_FORGE{"weapon_forge"};
inline constexpr Event<> EVT_WEAPON_FORGE_SUCCESS{"weapon_forge_success"};
inline constexpr Event<> EVT_SHOW_FORGE_TIP{"show_forge_tip"};
inline constexpr Event<std::shared_ptr<MsgWeaponPrivilege>> EVT_WEAPON_PRIVILEGE{"weapon_privilege"};
inline constexpr Event<std::shared_ptr<CannonRow>> EVT_UPGRADE_CANNON{"evt_upgrade_cannon"};
/// tab
inline constexpr Event<std::string> EVT_SHOW_EQUIPMENT{"evt_show_equipment"};
inline constexpr Event<> EVT_EQUIPMENT_REFRESH{"evt_equipment_refresh"};
/// server wing id, cannon id: the scripts show the two together
inline constexpr Event<int, int> EVT_SHOW_EQUIPMENT_PREVIEW{"evt_show_equipment_preview"};

// Wings and artifacts
/// userId, wingId
inline constexpr Event<int64_t, int> EVT_WING_DRESS{"wing_dress"};
/// wingId
inline constexpr Event<int> EVT_CLICK_WING_ITEM{"click_wing_item"};
/// The server kept a wing's skill as it was: the switch shows the stored state again.
inline constexpr Event<> EVT_WING_STATE_REFUSED{"wing_state_refused"};
inline constexpr Event<> EVT_ARTIFACT_UPDATE{"artifact_update"};
inline constexpr Event<> EVT_ARTIFACT_USE{"artifact_use"};

// Lock, fury and auto-fire
/// seatId, on, isUseDiamond
inline constexpr Event<int, bool, bool> SET_LOCK_STAT{"set_lock_stat"};
/// seatId, on, isUseDiamond
inline constexpr Event<int, bool, bool> EVT_SET_LOCK_STAT{"set_lock_stat"};
/// seatId, on, isUseDiamond
inline constexpr Event<int, bool, bool> SET_FURY_STAT{"set_fury_stat"};
/// fishId
inline constexpr Event<int> SET_LOCK_MARK{"set_lock_mark"};
/// fishId, seatId
inline constexpr Event<int, int> AUTO_LOCK_FISH{"auto_lock_fish"};
/// seatId, fishId
inline constexpr Event<int, int> BATTERY_LOCK_FISH{"battery_lock_fish"};
/// seatId
inline constexpr Event<int> BATTERY_UNLOCK_FISH{"battery_unlock_fish"};
inline constexpr Event<> EVT_ON_START_AUTO_LOCK{"on_start_auto_lock"};
inline constexpr Event<> EVT_ON_START_AUTO_FURY{"on_start_auto_fury"};
/// shown
inline constexpr Event<bool> EVT_ON_SHOW_AUTO_FIRE{"on_show_auto_fire"};
/// window
inline constexpr Event<std::string> EVT_PAUSE_AUTO_FIRE_VIEW_OPEN{"pause_auto_fire_view_open"};
/// window
inline constexpr Event<std::string> EVT_PAUSE_AUTO_FIRE_VIEW_CLOSE{"pause_auto_fire_view_close"};

// Freeze and summon
/// seatId, beginTime, isUseDiamond
inline constexpr Event<int, double, bool> EVT_FREEZE{"evt_freeze"};
/// beginTime, endTime
inline constexpr Event<double, double> EVT_UNFREEZE{"evt_unfreeze"};
/// seatId, summoned group, isUseDiamond
inline constexpr Event<int, std::string, bool> SKILL_SUMMON{"skill_summon"};

// Laser and nuclear bomb
/// seatId, skillId
inline constexpr Event<int, int> LASER_BEGIN{"laser_begin"};
/// seatId, UI point, skillId (0 when the server reports the shot)
inline constexpr Event<int, Vec2, int> LASER_FIRE{"laser_fire"};
/// seatId, win
inline constexpr Event<int, int64_t> LASER_END{"laser_end"};  ///< The seat and its payout.
/// seatId, skillId, reason, isUseDiamond
inline constexpr Event<int, int, int, bool> NBOMB_BEGIN{"nbomb_begin"};
/// seatId, target in fractions of the canvas
inline constexpr Event<int, Vec2> NBOMB_FIRE{"nbomb_fire"};
/// seatId, win
inline constexpr Event<int, int64_t> NBOMB_EXPLODE{"nbomb_explode"};

// Weapons that fish drop
/// seatId
inline constexpr Event<int> DRILL_DROP{"drill_drop"};
/// seatId
inline constexpr Event<int> DRILL_SET{"drill_set"};
/// seatId, UI point, drillFishId
inline constexpr Event<int, Vec2, int> DRILL_FIRE{"drill_fire"};
/// fishId, isCatched
inline constexpr Event<int, int> DRILL_HIT{"drill_hit"};
/// seatId, drillFishId
inline constexpr Event<int, int> DRILL_OVER{"drill_over"};
/// seatId, UI point, caught, gain, drillFishId
inline constexpr Event<int, Vec2, FishGold, int64_t, int> DRILL_EXPLODE{"drill_explode"};
/// burst positions
inline constexpr Event<std::vector<int>> SBOMB_LOC{"sbomb_loc"};
/// seatId, position, gain
inline constexpr Event<int, int, int64_t> SBOMB_BURST{"sbomb_burst"};
/// seatId, gain
inline constexpr Event<int, int64_t> HAMMER_FIRE{"hammer_burst"};
/// caught, seatId, gain, weaponId
inline constexpr Event<FishGold, int, int64_t, int> RULAISHENZHANG_FIRE{"rulaishenzhang_burst"};

}  // namespace Fish::Events
