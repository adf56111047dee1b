#pragma once

#include "engine/scene/component.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/events/payloads.h"

namespace Fish {
struct AchieveDetail;
struct MsgAchievementUnlock;

/// The kinds of pointing hands that EVT_SHOW_FREE_GUIDE_HINT asks for; a higher one hides the lower ones.
enum class EFreeGuideHintType {
    ClickFrozenSkill = 0,
    ClickLockSkill = 1,
    ClickTask = 2,
    ClickMoneyGift = 3,
    ClickUpgradeFireGun = 4,
};
}  // namespace Fish

// Events of the tutorial, the tasks and the achievements.
namespace Fish::Events {

// Forced tutorial
/// the step's start text
inline constexpr Event<std::string> EVT_ON_SHOW_GUIDE_START{"evt_show_guide_start"};
/// the step's click text
inline constexpr Event<std::string> EVT_ON_SHOW_GUIDE_CLICK{"evt_show_guide_click"};
/// seatId
inline constexpr Event<int> EVT_ON_SHOW_MY_BATTERY{"evt_on_show_my_battery"};
inline constexpr Event<> EVT_ON_SKIP_FORCE_GUIDE{"on_skip_force_guide"};
inline constexpr Event<> EVT_ON_SHOW_WEAPON_UPGRADE{"evt_on_show_weapon_upgrade"};

// Hints
/// dock class
inline constexpr Event<std::string> EVT_SHOW_FREE_GUIDE{"evt_show_free_guide"};
/// type, parent, world position, scale, angle
inline constexpr Event<int, Ref<Node>, Vec3, float, float> EVT_SHOW_FREE_GUIDE_HINT{"evt_show_free_guide_hint"};
/// type
inline constexpr Event<int> EVT_HIDE_FREE_GUIDE_HINT{"evt_hide_free_guide_hint"};
inline constexpr Event<> EVT_FIRE_TIPS_OPEN{"EVT_FIRE_TIPS_OPEN"};
inline constexpr Event<> EVT_FIRE_TIPS_CLOSE{"EVT_FIRE_TIPS_CLOSE"};

// Newcomer tasks and gifts
inline constexpr Event<> EVT_NEWBIE_TASK_START{"EVT_NEWBIE_TASK_START"};
inline constexpr Event<> EVT_NEWBIE_TASK_SYNC{"EVT_NEWBIE_TASK_SYNC"};
inline constexpr Event<> EVT_NEWBIE_TASK_FINISH{"EVT_NEWBIE_TASK_FINISH"};
inline constexpr Event<> EVT_NEWBIE_TASK_REWARD_GETED{"EVT_NEWBIE_TASK_REWARD_GETED"};
inline constexpr Event<> EVT_SHOW_MID_TIPS{"EVT_SHOW_MID_TIPS"};
inline constexpr Event<> EVT_ANIM_LIUGUANG_PLAY{"EVT_ANIM_LIUGUANG_PLAY"};
inline constexpr Event<> EVT_NEWBIE_REWARD_CHANGE{"newbie_reward_change"};
/// amount
inline constexpr Event<float> EVT_NEWBIE_REWARD_CHANGE_LOTTERY{"newbie_reward_lottery"};
inline constexpr Event<> EVT_ONLINE_GIFT_UPDATE{"evt_online_gift_update"};
inline constexpr Event<> EVT_ONLINE_GIFT_OVER{"evt_online_gift_over"};
inline constexpr Event<> EVT_CLOSE_ONLINE_GIFT_WINDOW{"evt_close_online_gift_window"};
inline constexpr Event<> EVT_REFRESH_THREE_DAY_UI{"EVT_REFRESH_THREE_DAY_UI"};
inline constexpr Event<> EVT_GROWTH_GIFT_INFO{"growth_gift_info"};
inline constexpr Event<> EVT_GROWUP_UPDATE{"evt_grow_up_update"};
inline constexpr Event<> EVT_BUY_GROW_UP_SUCESS{"evt_buy_grow_up_sucess"};

// Daily quests
inline constexpr Event<> EVT_DAILY_RELOAD{"evt_daily_task_reload"};
inline constexpr Event<> EVT_DAILY_SHOW_MAINVIEW{"evt_daily_task_show_mainview"};
inline constexpr Event<> EVT_DAILY_BOX_GETREWARD{"evt_daily_task_box_getreward"};
/// position
inline constexpr Event<int> EVT_DAILY_BOX_BIGREWARD{"evt_daily_box_bigreward"};

// Achievements
inline constexpr Event<> EVT_SHOW_ACHIEVEMENT_MAIN{"show_achievement_main"};
inline constexpr Event<> EVT_HIDE_ACHIEVEMENT_MAIN{"hide_achievement_main"};
inline constexpr Event<> EVT_SHOW_ACHIEVEMENT_OPEN{"show_achievement_open"};
inline constexpr Event<> EVT_SHOW_ACHIEVEMENT_START{"show_achievement_start"};
inline constexpr Event<> EVT_SHOW_ACHIEVEMENT_BTN{"show_achievement_btn"};
/// mainId, selected
inline constexpr Event<int, bool> EVT_CLICK_MAIN_ACHIEVEMENT_ITEM{"on_click_main_achievement_item"};
/// subId, mainId
inline constexpr Event<int, int> EVT_CLICK_SUB_ACHIEVEMENT_ITEM{"on_click_sub_achievement_item"};
/// row, achievementId
inline constexpr Event<int, int64_t> EVT_CLICK_DETAIL_ACHIEVEMENT_ITEM{"on_click_detail_achievement_item"};
/// reward position, point label position, icon, count, row
inline constexpr Event<Vec3, Vec3, std::string, int64_t, int> EVT_CLICK_ACHIEVEMENT_REWARD_BTN{
    "click_achievement_reward_btn"};
/// rewards, replacement, old achievement id, points
inline constexpr Event<GiftItems, std::shared_ptr<AchieveDetail>, int64_t, int> EVT_GET_ACHIEVEMENT_REWARD{
    "get_achievement_reward"};
inline constexpr Event<std::shared_ptr<MsgAchievementUnlock>> EVT_SHOW_ACHIEVEMENT_UNLOCK{"show_achievement_unlock"};
/// slot
inline constexpr Event<int> EVT_HIED_ACHIEVEMENT_UNLOCK{"hide_achievement_unlock"};

}  // namespace Fish::Events
