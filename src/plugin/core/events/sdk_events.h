#pragma once

#include "engine/base/json.h"
#include "plugin/core/events/event_center.h"

// Events of the native SDK and the account service. A native message travels as its whole JSON object.
namespace Fish::Events {

// Login
inline constexpr Event<> SDK_LOGIN_SUCCESS{"sdk_login_success"};
inline constexpr Event<> SDK_LOGIN_FAILED{"sdk_login_failed"};
/// result
inline constexpr Event<Json> MSG_LOGIN_SUCCESS{"login_success_ret"};
/// the message, a text or nothing
inline constexpr Event<Value> MSG_LOGIN_FAILED{"login_failed_ret"};
inline constexpr Event<> MSG_LOGIN_CANCEL{"login_cancel_ret"};
inline constexpr Event<> MSG_LOGOUT{"login_out_ret"};
inline constexpr Event<> MSG_LIGHT_LOGIN{"light_login_ret"};
inline constexpr Event<> MSG_GET_GAME_LOGIN_TYPE_SUCCESS{"get_game_login_type_success_ret"};
inline constexpr Event<> MSG_GET_GAME_LOGIN_TYPE_FAILED{"get_game_login_type_failed_ret"};
inline constexpr Event<> MSG_GET_LOCAL_ACCOUNT_LIST{"fisin_showla"};
inline constexpr Event<> MSG_WX_LOGIN{"fisin_sfdl"};
inline constexpr Event<> MSG_WX_LOGIN_AUTH{"fisin_txdlauth"};
inline constexpr Event<> MSG_WX_LOGIN_FAILED{"fisin_txdl_failed"};
inline constexpr Event<> UPDATE_LOGIN_TYPES{"update_login_types"};

// One-click login
/// message
inline constexpr Event<Json> MSG_SHANYAN_LOGIN_TOKEN{"shanyan_login_token"};
/// message
inline constexpr Event<Json> MSG_SHANYAN_BIND_TOKEN{"shanyan_bind_token"};
inline constexpr Event<> MSG_SHANYAN_SHOW_FAILED{"shanyan_show_failed"};
inline constexpr Event<> MSG_SHANYAN_LOGIN_CANCEL{"shanyan_login_cancel"};
inline constexpr Event<> MSG_SHANYAN_LOGIN_FAILED{"shanyan_login_failed"};
inline constexpr Event<> MSG_SHANYAN_BIND_FAILED{"shanyan_bind_failed"};
inline constexpr Event<> MSG_SHANYAN_SHOW_FAST{"shanyan_show_fast"};
inline constexpr Event<> MSG_SHANYAN_SHOW_CODE{"shanyan_show_code"};
inline constexpr Event<> MSG_SHANYAN_PREGET_COMPLETE{"shanyan_preget_complete"};

// Phone, password and identity
inline constexpr Event<> MSG_V6_SEND_SMSCODE_SUCCESS{"fisin_sendvc_s"};
inline constexpr Event<> MSG_V6_SEND_SMSCODE_FAILED{"fisin_sendvc_f"};
/// mobile, password
inline constexpr Event<std::string, std::string> MSG_RESET_LOGIN_PASSWORD_SUCESS{"fisin_czmm_s"};
/// info
inline constexpr Event<std::string> MSG_RESET_LOGIN_PASSWORD_FAILED{"fisin_czmm_f"};
inline constexpr Event<> MSG_BIND_PHONE_LOGIN_SUCESS{"fisin_bd_pho_s"};
/// reply
inline constexpr Event<std::string> MSG_BIND_PHONE_LOGIN_FAILED{"fisin_bd_pho_f"};
inline constexpr Event<> MSG_REBIND_PHONE_LOGIN_SUCESS{"fisin_rebd_pho_s"};
inline constexpr Event<> MSG_REBIND_PHONE_LOGIN_FAILED{"fisin_rebd_pho_f"};
inline constexpr Event<> BIND_SNS_ID_SUCC{"bind_sns_id_succ"};
inline constexpr Event<> BIND_SNS_ID_FAIL{"bind_sns_id_fail"};
/// identity, disableGuest
inline constexpr Event<Json, int> CHECK_USERIDENTIFY_SUCCESS{"check_useridentify_success"};
inline constexpr Event<> DO_USERIDENTIFY_SUCCESS{"do_useridentify_success"};
inline constexpr Event<> MSG_CONSUME_USERID_ERROR_RET{"consume_userid_error_ret"};

// Payment and sharing
inline constexpr Event<> MSG_BUY_CANCEL{"buy_cancel_ret"};
inline constexpr Event<> MSG_CHARGE_SUCCESS{"fisin_charge_success"};
inline constexpr Event<> MSG_CHARGE_FAILED{"fisin_charge_failed"};
inline constexpr Event<> MSG_NG_SUCCESS{"fisin_ng_s"};
inline constexpr Event<> MSG_NG_FAILED{"fisin_ng_f"};
inline constexpr Event<> MSG_NG_CANCELED{"fisin_ng_c"};
inline constexpr Event<> MSG_SHARE_SUCCESS_IOS{"fisin_fenxiang_s"};
inline constexpr Event<> MSG_WECHAT_SHARE_SUCCESS{"weixin_share_success_ret"};
inline constexpr Event<> MSG_WECHAT_SHARE_FAILED{"weixin_share_failed_ret"};

// Device
/// message
inline constexpr Event<Json> MSG_THIRD_EXTEND_SUCCESS{"third_extend_success_ret"};
inline constexpr Event<> MSG_THIRD_EXTEND_FAILED{"third_extend_failed_ret"};
/// message
inline constexpr Event<Json> NOTIFICATION_PARAM_UPDATE{"notification_param_update"};
inline constexpr Event<> NATIVE_SCREEN_SIZE_CHANGED{"native_screen_size_changed"};
inline constexpr Event<> USER_CLICK_EXIT_IN_SDK{"user_click_exit_in_sdk"};
inline constexpr Event<> USER_CLICK_VELKO_EXIT_IN_SDK{"user_click_velko_exit_in_sdk"};

}  // namespace Fish::Events
