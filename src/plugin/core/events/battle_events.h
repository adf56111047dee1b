#pragma once

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/events/payloads.h"

namespace Fish {
struct CatchSuccessMsg;
struct FishWave;
struct MsgTableChat;
struct PlayerInfo;
}  // namespace Fish

// Events of the table: players, shots, fish and bosses.
namespace Fish::Events {

// Table and seats
inline constexpr Event<> EVT_TABLE_INFO{"table_info"};
inline constexpr Event<> ENTER_GAME_SCENE{"enter_game_scene"};
inline constexpr Event<> BATTERY_MOVE_END{"battery_move_end"};
/// player
inline constexpr Event<std::shared_ptr<PlayerInfo>> PLAYER_ENTER{"player_enter"};
/// userId, seatId
inline constexpr Event<int64_t, int> PLAYER_LEAVE{"player_leave"};
/// userId, seatId
inline constexpr Event<int64_t, int> EVT_PLAYER_LEAVE{"player_leave"};
inline constexpr Event<std::shared_ptr<MsgTableChat>> EVT_TABLE_CHAT{"table_chat"};
/// seatId, toSeatId, smileId
inline constexpr Event<int, int, int> EVT_TABLE_SMILE{"table_smile"};

// Shots
/// userId, UI point
inline constexpr Event<int64_t, Vec2> ROTATE_BATTERY{"rotate_battery"};
/// userId
inline constexpr Event<int64_t> FIRE_BATTERY{"fire_battery"};
/// userId
inline constexpr Event<int64_t> PLAYER_FIRE{"player_fire"};
/// seatId, allowed
inline constexpr Event<int, bool> FIRE_ALLOW{"fire_allow"};
/// seatId, bulletId, fishId, direction
inline constexpr Event<int, int, int, Vec2> INNER_BULLET_HIT_FISH{"inner_bullet_hit_fish"};
/// fishId
inline constexpr Event<int> EVT_FISH_NODE_BULLET_HIT{"fish_node_bullet_hit"};
/// user id or seat id, bulletId, UI point
inline constexpr Event<int64_t, int, Vec2> EVT_ROBOT_FIRE_VERIFY{"EVT_ROBOT_FIRE_VERIFY"};
/// skillId, fishId, seatId
inline constexpr Event<int, int, int> EVT_ROBOT_LASER_HIT_FISH{"EVT_ROBOT_LASER_HIT_FISH"};
/// message
inline constexpr Event<Json> TEST_MSG{"TEST_MSG"};

// Catches and drops
/// reason, seatId, bulletId, fishId, items, weaponId, recovery, boxId
inline constexpr Event<int, int, int, int, CommonItems, int, bool, int> CATCH_SUCCESS{"catch_success"};
/// reason, seatId, bulletId, fishId, items, weaponId, recovery, boxId
inline constexpr Event<int, int, int, int, CommonItems, int, bool, int> BIG_MONSTER_DROP{"big_monster_drop"};
/// reason, seatId, bulletId, fishId, items, weaponId, rounds, gain, isCarrierBall, awakeRound, maxRounds, boxId
inline constexpr Event<int, int, int, int, CommonItems, int, int, int64_t, bool, int, int, int> CATCH_BOSS{
    "catch_boss"};
/// reason, seatId, bulletId, fishId, items, weaponId
inline constexpr Event<int, int, int, int, CommonItems, int> INNER_LASER_HIT_FISH{"inner_laser_hit_fish"};
/// reason, seatId, bulletId, fishId, gold, factor, weaponId, recovery, roundFishId
inline constexpr Event<int, int, int, int, int64_t, float, int, bool, int> INNER_SKILL_EXPLODE_FISH{
    "inner_skill_explode_fish"};
/// items, UI point
inline constexpr Event<CommonItems, Vec2> EVT_DROP_IN_GAME{"EVT_DROP_IN_GAME"};
/// drop, boxId
inline constexpr Event<std::shared_ptr<CatchSuccessMsg>, int> EVT_GAME_DROP_BOSS_BGN{"game_drop_boss_bgn"};
/// gold
inline constexpr Event<int64_t> EVT_FAKE_GOLD{"fake_gold"};

// Fish
/// fishId, fishResId, isLastWave, wave
inline constexpr Event<int, int, bool, std::shared_ptr<FishWave>> FISH_NEW{"fish_new"};
/// fishId, fishResId, reason
inline constexpr Event<int, int, int> FISH_DIE{"fish_die"};
/// fishId, fishResId
inline constexpr Event<int, int> INNER_FISH_IN_SCREEN{"inner_fish_in_screen"};
/// fishId, fishResId
inline constexpr Event<int, int> INNER_FISH_OUT_SCREEN{"inner_fish_out_screen"};
/// fishId, reason, seatId, items
inline constexpr Event<int, int, int, CommonItems> EVT_FISH_NODE_DESTROY{"fish_node_destroy"};
/// track
inline constexpr Event<std::string> TRACK_COMING{"track_coming"};
/// fishId, fishResId
inline constexpr Event<int, int> SPECIAL_FISH_COMING{"special_fish_coming"};
/// fishId
inline constexpr Event<int> EVT_SUMMON_APPARE{"summon_appare"};
/// fishId
inline constexpr Event<int> EVT_PLAY_CANNON_EFFECT{"play_cannon_effect"};
/// fishId
inline constexpr Event<int> EVT_DESTROY_CANNON_EFFECT{"destroy_cannon_effect"};

// Bosses
/// fishId, round, gold, caught
inline constexpr Event<int, int, int64_t, FishItems> BOSS_CATCH_ROUND{"boss_catch_round"};
/// fishId, fishResId
inline constexpr Event<int, int> EVT_BOSS_END{"boss_end"};
inline constexpr Event<> EVT_BOSS_CG_END{"boss_cg_end"};
inline constexpr Event<> EVT_BOSS_AWAKE{"boss_awake"};
/// name, animator
inline constexpr Event<std::string, Ref<Component>> EVT_BOSS_BULLET_TIME{"boss_bullet_time"};
/// name, sender
inline constexpr Event<std::string, Ref<Node>> EVT_BOSS_EVENT{"boss_event"};
inline constexpr Event<> EVT_BOSS_YEAR_CATTLE_ROTATE{"boss_year_cattle_rotate"};
/// count
inline constexpr Event<int> EVT_BOSS_YEAR_CATTLE_RUN{"boss_year_cattle_run"};
/// delay
inline constexpr Event<float> EVT_PERSPECTIVE_CAMERA_INIT{"perspective_camera_init"};
/// level, value, maxValue
inline constexpr Event<int, int, int> GOD_OF_WEALTH_UP{"god_of_wealth_up"};
/// value, maxValue
inline constexpr Event<int, int> EVT_SHENNIU_UPDATE{"boss_shenniu_update"};
inline constexpr Event<> DRAGONPLATE_GET{"dragonplate_get"};

}  // namespace Fish::Events
