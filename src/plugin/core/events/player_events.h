#pragma once

#include "plugin/core/events/event_center.h"
#include "plugin/core/events/payloads.h"

// Events of the players' profiles and balances.
namespace Fish::Events {

// Profile
inline constexpr Event<> EVT_RECR_USER_INFO{"user_info"};
inline constexpr Event<> EVT_GET_HALL_GAMEDATA_SUCESS{"evt_get_hall_gamedata_sucess"};
inline constexpr Event<> EVT_VIP_INFO_CHANGE{"evt_vip_info_change"};
/// code, sex
inline constexpr Event<int, int> EVT_USER_CHG_SEX{"user_chg_sex"};
/// code, name, isFree
inline constexpr Event<int, std::string, int> EVT_USER_CHG_NAME{"user_chg_name"};
inline constexpr Event<> EVT_USER_CHG_PURL{"user_chg_purl"};
/// code
inline constexpr Event<int> EVT_USER_FREE_CHG_NAME{"user_free_chg_name"};

// Balances
/// userId, gold, reset
inline constexpr Event<int64_t, int64_t, bool> EVT_GOLD_INFO_CHG{"gold_info_change"};
/// userId, diamond, reset
inline constexpr Event<int64_t, int64_t, bool> EVT_DIAMOND_INFO_CHG{"diamond_info_change"};
inline constexpr Event<> EVT_ITEM_INFO_CHG{"item_info_chg"};
inline constexpr Event<> EVT_MEDAL_INFO_CHG{"medal_info_chg"};
inline constexpr Event<> EVT_CONCH_INFO_CHG{"conch_info_chg"};
inline constexpr Event<> EVT_TEST_GOLD_INFO_CHG{"text_gold_info_chg"};
inline constexpr Event<> EVT_TEST_DIAMOND_INFO_CHG{"text_diamond_info_chg"};
/// id of the deferred credit
inline constexpr Event<int> EVENT_ADD_PROPERTY{"event_add_property"};
/// id of the deferred credit
inline constexpr Event<double> EVENT_ADD_PROPERTY_LUA{"event_add_property_lua"};

// Levels
inline constexpr Event<> MSG_LEVEL_UP{"lvup"};
/// level, gold, diamonds, items
inline constexpr Event<int, int, int, ItemCounts> EVT_LEVEL_UP{"lvup_old"};
inline constexpr Event<> EVT_HIDE_LEVEL_UP{"hide_level_up"};

// Bankruptcy
/// seatId
inline constexpr Event<int> EVT_BANKRUPT{"bankrupt"};
inline constexpr Event<> EVT_SHOW_ALMS{"show_alms"};
/// userId, gold
inline constexpr Event<int64_t, int> EVT_GET_ALMS_SUCCESS{"get_alms_success"};

}  // namespace Fish::Events
