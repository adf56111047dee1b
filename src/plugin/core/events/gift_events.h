#pragma once

#include "plugin/core/events/event_center.h"
#include "plugin/core/events/payloads.h"

namespace Fish {
struct BagItemInfo;
struct MsgArtifactAddition;
}  // namespace Fish

// Events of the gift and draw activities.
namespace Fish::Events {

// Bankruptcy discount wheel
inline constexpr Event<> EVT_DOLE_UPDATE{"dole_update"};
inline constexpr Event<> EVT_DOLE_WIN{"dole_win"};
inline constexpr Event<> EVT_DOLE_END{"dole_end"};
/// productId
inline constexpr Event<std::string> EVT_DOLE_BUY{"dole_buy"};

// Hatching. Three of the names end with a blank, which scripts rely on.
inline constexpr Event<> HATCH_TOTAL_INFO{"hatch_total_info"};
inline constexpr Event<> HATCH_UPDATE_EGG_LIST{"hatch_update_egg_list "};
inline constexpr Event<> HATCH_UNCLOCK_POSITION{"hatch_unclock_position "};
inline constexpr Event<> HATCH_ON_HATCH_START{"hatch_on_hatch_start"};
inline constexpr Event<> HATCH_ON_DEL_HATCH_POS{"hatch_on_del_hatch_pos"};
inline constexpr Event<> HATCH_HATCH_MOVE_TO_CENTER{"hatch_hatch_move_to_center"};
inline constexpr Event<> HATCH_GET_HATCH_TASK_REWARD{"hatch_get_hatch_task_reward"};
inline constexpr Event<> HATCH_ON_DRAG_BEGIN{"hatch_on_drag_begin"};
inline constexpr Event<> HATCH_ON_DRAG_END{"hatch_on_drag_end"};
inline constexpr Event<> HATCH_GUIDE_CLICK1{"hatch_guide_click1"};
inline constexpr Event<> HATCH_GUIDE_CLICK2{"hatch_guide_click2"};
/// egg
inline constexpr Event<std::shared_ptr<BagItemInfo>> HATCH_ON_CLICK_EGG{"hatch_on_click_egg"};
/// egg
inline constexpr Event<std::shared_ptr<BagItemInfo>> HATCH_CLICK_TO_PUT_EGG{"hatch_click_to_put_egg"};
/// egg
inline constexpr Event<std::shared_ptr<BagItemInfo>> HATCH_SYNTHESIZE_PUT_EGG{"hatch_synthesize_put_egg"};
/// egg
inline constexpr Event<std::shared_ptr<BagItemInfo>> HATCH_DEL_SYNTHESIZE_PUT_EGG{"hatch_del_synthesize_put_egg"};
/// star
inline constexpr Event<int> HATCH_START_QUICK_SYNTHESIZE{"hatch_start_quick_synthesize"};
/// success, eggId
inline constexpr Event<bool, int> HATCH_SYNTHESIZE_SUCCESS{"hatch_synthesize_success"};
/// code
inline constexpr Event<int> HATCH_SYNTHESIZE_REFUSED{"hatch_synthesize_refused"};
/// position, rewards, eggId
inline constexpr Event<int, GiftItems, int> HATCH_GET_HATCH_REWARD{"hatch_get_hatch_reward"};
/// eggId, world position
inline constexpr Event<int, Vec3> HATCH_SHOW_BOOK_TIP{"hatch_show_book_tip "};
/// isEnter, eggs
inline constexpr Event<bool, PlayerEggs> HATCH_UPDATE_PLAYERS{"hatch_update_players"};

// Free coins and the lucky wheel
inline constexpr Event<> EVT_FREE_COIN_INFO{"free_coin_info"};
inline constexpr Event<> EVT_FREE_COIN_REWARD{"free_coin_reward"};
inline constexpr Event<> LUCKY_WHEEL_BUY{"lucky_wheel_buy"};
inline constexpr Event<> LUCKY_WHEEL_STATE_CHG{"lucky_wheel_state_change"};

// Magic box
inline constexpr Event<> MAGIC_BASE_INFO{"MAGIC_BASE_INFO"};
inline constexpr Event<> MAGIC_REWARDS_LIST{"MAGIC_REWARDS_LIST"};
inline constexpr Event<> MAGIC_SLOT_RESULT{"MAGIC_SLOT_RESULT"};
inline constexpr Event<> MAGIC_UI_REFRESH{"MAGIC_UI_REFRESH"};
inline constexpr Event<> MAGIC_RESULT_FINISH{"MAGIC_RESULT_FINISH"};
inline constexpr Event<> MAGIC_CLICK_OPEN{"MAGIC_CLICK_OPEN"};
inline constexpr Event<> MAGIC_FINISH{"MAGIC_FINISH"};

// Pearl gift
inline constexpr Event<> ZHENZHU_CREATE{"ZHENZHU_CREATE"};
inline constexpr Event<> ZHENZHU_UPDATE_TASK{"ZHENZHU_UPDATE_TASK"};
inline constexpr Event<> ZHENZHU_UPDATE_DOCK{"ZHENZHU_UPDATE_DOCK"};
inline constexpr Event<> ZHENZHU_FINISH_TASK{"ZHENZHU_FINISH_TASK"};
inline constexpr Event<> ZHENZHU_LOBBY_TIME{"ZHENZHU_LOBBY_TIME"};
inline constexpr Event<> ZHENZHU_ACTIVITY_OVER{"ZHENZHU_ACTIVITY_OVER"};
inline constexpr Event<> ZHENZHU_SHOW_ROLEMAIN{"ZHENZHU_SHOW_ROLEMAIN"};
inline constexpr Event<> EVT_PEARL_CD_ZERO{"evt_pearl_cd_zero"};
/// count
inline constexpr Event<int> ZHENZHU_UPDATE_SLIDER{"ZHENZHU_UPDATE_SLIDER"};
/// count
inline constexpr Event<std::optional<int>> ZHENZHU_ENTER_FINISH_TASK{"ZHENZHU_ENTER_FINISH_TASK"};
inline constexpr Event<> ZHENZHU_BANKRUPT_GIFTINFO{"ZHENZHU_BANKRUPT_GIFTINFO"};
inline constexpr Event<> ZHENZHU_BANKRUPT_FINISH_GIFT{"ZHENZHU_BANKRUPT_FINISH_GIFT"};
inline constexpr Event<> ZHENZHU_BANKRUPT_FREE_SUCCESS{"ZHENZHU_BANKRUPT_FREE_SUCCESS"};
/// addition, rewards
inline constexpr Event<std::shared_ptr<MsgArtifactAddition>, GiftItems> ZHENZHU_BANKRUPT_BUY_SUCCESS{
    "ZHENZHU_BANKRUPT_BUY_SUCCESS"};

}  // namespace Fish::Events
