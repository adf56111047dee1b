#pragma once

#include "plugin/core/events/event_center.h"

// Events of the lobby and the account windows.
namespace Fish::Events {

// Lobby
/// shown
inline constexpr Event<bool> EVT_SHOW_LOBBY_LEFT_MENU{"evt_show_lobby_left_menu"};
inline constexpr Event<> EVT_LOBBY_MENU_LIST{"lobby_menu_list"};
inline constexpr Event<> EVT_NOTICE_INIT{"evt_notice_init"};
inline constexpr Event<> EVT_CHECK_POP_NOTICE{"check_pop_notice"};
inline constexpr Event<> GAME_NOTIFY{"game_notify"};
inline constexpr Event<> EVT_REFRESH_SIGNIN{"evt_refresh_signin"};
inline constexpr Event<> LOTTERY_REWARD_ANI_FINISH{"lottery_reward_ani_finish"};
/// level
inline constexpr Event<int> EVT_CLICK_VIP_ITEM{"click_vip_item"};

// Mail
inline constexpr Event<> EVT_POPUP_MAIL_VIEW{"popup_mail_view"};
/// readId
inline constexpr Event<int> EVT_MAIL_LIST{"mail_list"};
/// readId
inline constexpr Event<int> EVT_READ_MAIL{"read_mail"};
/// mailId
inline constexpr Event<int> EVT_CLICK_MAIL_ITEM{"click_mail_item"};

// Real-name verification
/// kind
inline constexpr Event<int> EVT_CERTIFICATION_TIP{"certification_tip"};
/// step
inline constexpr Event<int> EVT_CERTIFICATION_OPEN{"certification_open"};
/// step
inline constexpr Event<int> EVT_CERTIFICATION_DESTROY{"certification_destroy"};
inline constexpr Event<> EVT_CERTIFICATION_CLOSE{"certification_close"};
inline constexpr Event<> EVT_CERTIFICATION_REWARD{"certification_reward"};
inline constexpr Event<> EVT_CERTIFICATION_UPDATE{"certification_update"};
inline constexpr Event<> EVT_BIND_PHONE_REWARD{"bind_phone_reward"};

}  // namespace Fish::Events
