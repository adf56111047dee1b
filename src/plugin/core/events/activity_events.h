/*
 * Gives C++ senders and listeners one typed constant for each activity event. The template
 * arguments fix the number, order and types of the values, so a mismatch fails to compile, while
 * the bus itself sees only the text in braces. Scripts listen by that text, so changing it cuts
 * off those that use the old one. The comment above a constant names its arguments in order, which
 * matters where neighbours share a type and the compiler can't notice a swap.
 */
#pragma once

#include "engine/base/json.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/events/payloads.h"

namespace Fish {
// Declarations are enough here because a std::shared_ptr may point to an incomplete type. Code
// that reads a message's members needs its full definition.
struct BigMonsterEndRanking;
struct MsgArenaMatchResult;
struct MsgArenaRewardList;
struct MsgArenaTlmtTask;
struct MsgArtifactAddition;
struct MsgAuPigBossUpdate;
struct MsgMonopolyGetTaskInfo;
struct MsgMonopolyGetTaskReward;
struct MsgMonopolyInfo;
struct MsgMonopolyMap;
struct MsgMonopolyMove;
}  // namespace Fish

// Events of the activity framework and the timed events.
namespace Fish::Events {

// Framework
/// family, tab title
inline constexpr Event<std::string, std::string> EVT_SHOW_ACTIVITY{"evt_show_activity"};
// With no arguments the event is only a signal: Trigger sends an empty list, and a listener has to
// get the new state from elsewhere.
inline constexpr Event<> EVT_NEW_ACTIVITY_UPDATE{"evt_new_activity_update"};
inline constexpr Event<> EVT_ACTIVITY_LOCK{"evt_activity_lock"};
inline constexpr Event<> EVT_ACTIVITY_UNLOCK{"evt_activity_unlock"};
inline constexpr Event<> EVT_PUSH_GIFT_UPDATE{"evt_push_gift_update"};
/// world position, title, description, autoHide
inline constexpr Event<Vec3, std::string, std::string, bool> ACTIVITY_TIPS_SHOW{"activity_tips_show"};
// Carries nothing that tells one tip from another, so a listener must know by itself which one it
// is showing.
inline constexpr Event<> ACTIVITY_TIPS_HIDE{"activity_tips_hide"};

// Competition drops
/// fishId, count, name
inline constexpr Event<int, int, std::string> SHOW_COMPETITION_DROP{"show_competition_drop"};
/// count
inline constexpr Event<int> COMPETITION_DROP_FLY_ON_POS{"competition_drop_fly_on_pos"};
/// world position, id
inline constexpr Event<Vec3, int> SHOW_CUSTOM_REWARD_INFO{"show_custom_reward_info"};

// World boss
inline constexpr Event<> BIG_MONSTER_INFO_READY{"big_monster_Info_ready"};
// Keys are compared as exact text, case included: the one for BIG_MONSTER_INFO_READY has a capital
// I, which a script must repeat.
inline constexpr Event<> BIG_MONSTER_READY{"big_monster_ready"};
inline constexpr Event<> BIG_MONSTER_START{"big_monster_start"};
inline constexpr Event<> BIG_MONSTER_NEAR_END{"big_monster_near_end"};
inline constexpr Event<> BIG_MONSTER_HISTORY{"big_monster_history"};
inline constexpr Event<> BIG_MONSTER_HP{"big_monster_hp"};
// Brings no amount. BIG_MONSTER_UPDATE_HP is the one that carries the health lost and the health
// left, both as int64_t.
inline constexpr Event<> BIG_MONSTER_DEL_HP{"big_monster_del_hp"};
inline constexpr Event<> BIG_MONSTER_DEL_TITLE{"big_monster_del_title"};
// Listeners by name need the text monster_nian_appare, without the EVT_ of the constant and with
// this spelling.
inline constexpr Event<> EVT_MONSTER_NIAN_APPARE{"monster_nian_appare"};
/// startDate, endDate
inline constexpr Event<std::string, std::string> BIG_MONSTER_INTRO{"big_monster_intro"};
/// state, ranking, own damage, startDate, endDate
inline constexpr Event<int, std::shared_ptr<BigMonsterEndRanking>, int, std::string, std::string> BIG_MONSTER_TIPS{
    "big_monster_tips"};
/// ranking, own damage, startDate, endDate
inline constexpr Event<std::shared_ptr<BigMonsterEndRanking>, int, std::string, std::string> BIG_MONSTER_SCORE{
    "big_monster_score"};
/// health
inline constexpr Event<int64_t> BIG_MONSTER_SYNC_HP{"big_monster_sync_hp"};
/// fishId, userId, health lost, health left, rewards
inline constexpr Event<int, int64_t, int64_t, int64_t, ItemAmounts> BIG_MONSTER_UPDATE_HP{"big_monster_update_hp"};

// Arena
/// seatId, score
inline constexpr Event<int, int> ARENA_SYNC_SCORE{"arena_sync_score"};
/// seatId, bullets
inline constexpr Event<int, int> ARENA_SYNC_BULLET{"arena_sync_bullet"};
/// seatId
inline constexpr Event<int> EVT_ARENA_SUB_BULLET{"ARENA_SUB_BULLET"};
// The type allows a null pointer, so sender and listeners have to agree on whether one may come.
inline constexpr Event<std::shared_ptr<MsgArenaTlmtTask>> EVT_ARENA_TASK{"arena_task"};
/// minutesLeft
inline constexpr Event<int> EVT_ARENA_TASK_END_NOTIFY{"arena_task_end_notify"};
inline constexpr Event<> EVT_ARENA_SHOW_TITLE{"arena_show_title"};
/// score
inline constexpr Event<int> EVT_ARENA_TASK_ADDSCORE{"arena_show_title"};
inline constexpr Event<std::shared_ptr<MsgArenaRewardList>> EVT_RECV_ARENA_REWARD_INFO{"recv_arena_reward_info"};
inline constexpr Event<std::shared_ptr<MsgArenaMatchResult>> EVT_ARENA_END{"arena_end"};
// Unlike EVT_ARENA_END it brings no match result, so a listener can't treat the two alike.
inline constexpr Event<> EVT_ARENA_ABORTION{"arena_abortion"};

// Hunt the shark
/// message
inline constexpr Event<Json> EVT_HUNT_SHARK_BASE_INFO{"hunt_shark_bask_info"};
/// rewards, damage, addition
inline constexpr Event<GiftItems, int, std::shared_ptr<MsgArtifactAddition>> EVT_RUN_BEAST_ACTION{"run_beast_action"};
inline constexpr Event<> EVT_UPDATE_NEW_YEAR_DATA{"update_new_year_data"};
inline constexpr Event<> EVT_GET_FIRE_RESULT{"get_fire_result"};
inline constexpr Event<> EVT_UPDATE_RANKING_DATA{"update_ranking_data"};
inline constexpr Event<> EVT_ACTIVITY_CNYSINGDAMAGERANK{"activity_cnysingdamagerank"};

// Board game
inline constexpr Event<std::shared_ptr<MsgMonopolyInfo>> EVT_MONOPOLY_INFO{"evt_monopoly_info"};
inline constexpr Event<std::shared_ptr<MsgMonopolyMap>> EVT_MONOPOLY_MAP{"evt_monopoly_map"};
inline constexpr Event<std::shared_ptr<MsgMonopolyMove>> EVT_MONOPOLY_SPIN_END{"evt_monopoly_spin_end"};
// The text can't be worked out from the constant's name in this group: EVT_MONOPOLY_MAP has the
// key evt_monopoly_map, but this one has no evt_ in front.
inline constexpr Event<std::shared_ptr<MsgMonopolyGetTaskInfo>> EVT_MONOPOLY_GET_TASK_INFO{"monopoly_get_task_info"};
inline constexpr Event<std::shared_ptr<MsgMonopolyGetTaskReward>> EVT_MONOPOLY_GET_TASK_REWARD{
    "monopoly_get_task_reward"};
inline constexpr Event<> EVT_MONOPOLY_ITEM_CHANGE{"evt_monopoly_item_change"};
inline constexpr Event<> EVT_MONOPOLY_ADDITION_CHANGE{"evt_monopoly_addition_change"};
inline constexpr Event<> EVT_MONOPOLY_NOTIFY_DAILY_REWARD{"monopoly_notify_daily_reward"};
inline constexpr Event<> EVT_MONOPOLY_GET_DAILY_REWARD{"monopoly_get_daily_reward"};
inline constexpr Event<> EVT_MONOPOLY_ACTIVITY_OVER{"monopoly_activity_over"};
inline constexpr Event<> EVT_MONOPOLY_CLOSE{"monopoly_close"};

// Corsair map
inline constexpr Event<> EVT_RAREVUV_HUNTING_ATTACK{"rarevuv_hunting_attack"};
inline constexpr Event<> EVT_RAREVUV_UPDATE_MAP{"rarevuv_update_map"};
inline constexpr Event<> EVT_RAREVUV_MOVE{"rarevuv_move"};
inline constexpr Event<> EVT_RAREVUV_NOTIFY_DAILY_REWARD{"rarevuv_notify_daily_reward"};
inline constexpr Event<> EVT_RAREVUV_GET_DAILY_REWARD{"rarevuv_get_daily_reward"};
// The key ends in info, not item; a listener by name has to use the key, since the bus never sees
// the constant's name.
inline constexpr Event<> EVT_RAREVUV_NOTIFY_ITEM{"rarevuv_notify_info"};
inline constexpr Event<> EVT_RAREVUV_ITEM_CHANGE{"rarevuv_item_change"};
/// The server refused a move of the boat.
inline constexpr Event<> EVT_RAREVUV_MOVE_REFUSED{"rarevuv_move_refused"};

// Golden pig
inline constexpr Event<std::shared_ptr<MsgAuPigBossUpdate>> EVT_GOLDEN_PIG_RECORD{"golden_pig_record"};
/// seatId
inline constexpr Event<int> EVT_GOLDEN_PIG_SLOT{"game_pig_slot"};
/// fishId
inline constexpr Event<int> EVT_GOLDEN_PIG_DIE{"game_pig_die"};
// Keys in this group begin with golden_pig_, game_pig_ or pig_, so search for the text as well as
// the constant when looking for users.
inline constexpr Event<> EVT_GOLDEN_PIG_READY{"game_pig_ready"};
inline constexpr Event<> EVT_GOLDEN_PIG_HIDE_TITLE{"pig_hide_title"};
inline constexpr Event<> EVT_GOLDEN_PIG_LOTTERY_POOL{"pig_lottery_pool"};
inline constexpr Event<> EVT_GOLDEN_PIG_INTRO{"game_pig_intro"};
inline constexpr Event<> EVT_GOLDEN_PIG_SLOT_END{"game_pig_slot_end"};

}  // namespace Fish::Events
