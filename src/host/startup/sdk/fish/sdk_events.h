#pragma once

namespace Fish {

/// The names of the events by which the native side answers the fish game; plugin/core/events/sdk_events.h gives
/// the ones that the game handles their argument types.
struct SdkEvents {
    static constexpr const char* MSG_LOGIN_SUCCESS = "login_success_ret";
    static constexpr const char* MSG_LOGIN_FAILED = "login_failed_ret";
    static constexpr const char* MSG_LOGIN_CANCEL = "login_cancel_ret";
    static constexpr const char* MSG_BUY_CANCEL = "buy_cancel_ret";
    static constexpr const char* MSG_LOGOUT = "login_out_ret";
    static constexpr const char* MSG_LIGHT_LOGIN = "light_login_ret";
    static constexpr const char* MSG_GET_GAME_LOGIN_TYPE_SUCCESS = "get_game_login_type_success_ret";
    static constexpr const char* MSG_GET_GAME_LOGIN_TYPE_FAILED = "get_game_login_type_failed_ret";
    static constexpr const char* MSG_THIRD_EXTEND_SUCCESS = "third_extend_success_ret";
    static constexpr const char* MSG_THIRD_EXTEND_FAILED = "third_extend_failed_ret";
    static constexpr const char* MSG_CONSUME_USERID_ERROR_RET = "consume_userid_error_ret";
    static constexpr const char* MSG_V6_SEND_SMSCODE_SUCCESS = "fisin_sendvc_s";
    static constexpr const char* MSG_V6_SEND_SMSCODE_FAILED = "fisin_sendvc_f";
    static constexpr const char* MSG_GET_SNS_INFO_SUCCESS = "get_sns_info_succ";
    static constexpr const char* MSG_GET_SNS_INFO_FAILED = "get_sns_info_fial";
    static constexpr const char* MSG_BIND_SNS_INFO_SUCCESS = "bind_sns_id_succ";
    static constexpr const char* MSG_BIND_SNS_INFO_FAILED = "bind_sns_id_fail";
    static constexpr const char* MSG_RESET_LOGIN_PASSWORD_SUCESS = "fisin_czmm_s";
    static constexpr const char* MSG_RESET_LOGIN_PASSWORD_FAILED = "fisin_czmm_f";
    static constexpr const char* MSG_BIND_PHONE_LOGIN_SUCESS = "fisin_bd_pho_s";
    static constexpr const char* MSG_BIND_PHONE_LOGIN_FAILED = "fisin_bd_pho_f";
    static constexpr const char* MSG_REBIND_PHONE_LOGIN_SUCESS = "fisin_rebd_pho_s";
    static constexpr const char* MSG_REBIND_PHONE_LOGIN_FAILED = "fisin_rebd_pho_f";
    static constexpr const char* MSG_GET_LOCAL_ACCOUNT_LIST = "fisin_showla";
    static constexpr const char* MSG_SHARE_SUCCESS_IOS = "fisin_fenxiang_s";
    static constexpr const char* MSG_USER_CLICK_EXIT_IN_SDK = "user_click_exit_in_sdk";
    static constexpr const char* MSG_USER_CLICK_VELKO_EXIT_IN_SDK = "user_click_velko_exit_in_sdk";
    static constexpr const char* NOTIFICATION_PARAM_UPDATE = "notification_param_update";
    static constexpr const char* MSG_FFMPEG_EXECUTE_OVER = "ffmpeg_execute_over";
    static constexpr const char* MSG_NG_SUCCESS = "fisin_ng_s";
    static constexpr const char* MSG_NG_FAILED = "fisin_ng_f";
    static constexpr const char* MSG_NG_CANCELED = "fisin_ng_c";
    static constexpr const char* MSG_WX_LOGIN = "fisin_sfdl";
    static constexpr const char* MSG_WX_LOGIN_AUTH = "fisin_txdlauth";
    static constexpr const char* MSG_WX_LOGIN_FAILED = "fisin_txdl_failed";
    static constexpr const char* MSG_CHARGE_SUCCESS = "fisin_charge_success";
    static constexpr const char* MSG_CHARGE_FAILED = "fisin_charge_failed";
    static constexpr const char* MSG_APPLE_LOGIN_SUCCESS = "apple_login_success";
    static constexpr const char* MSG_APPLE_LOGIN_FAILED = "apple_login_failed";
    static constexpr const char* MSG_UPDATE_SERVER = "update_server";
    static constexpr const char* MSG_SHANYAN_SHOW_FAILED = "shanyan_show_failed";
    static constexpr const char* MSG_SHANYAN_LOGIN_CANCEL = "shanyan_login_cancel";
    static constexpr const char* MSG_SHANYAN_LOGIN_FAILED = "shanyan_login_failed";
    static constexpr const char* MSG_SHANYAN_LOGIN_TOKEN = "shanyan_login_token";
    static constexpr const char* MSG_SHANYAN_BIND_TOKEN = "shanyan_bind_token";
    static constexpr const char* MSG_SHANYAN_BIND_FAILED = "shanyan_bind_failed";
    static constexpr const char* MSG_SHANYAN_SHOW_FAST = "shanyan_show_fast";
    static constexpr const char* MSG_SHANYAN_SHOW_CODE = "shanyan_show_code";
    static constexpr const char* MSG_SHANYAN_PREGET_COMPLETE = "shanyan_preget_complete";
    static constexpr const char* MSG_GET_SHARE_INFO = "get_share_info_get";
    static constexpr const char* MSG_GET_SHARE_REWARD = "get_share_info_share_complete_reward";
    static constexpr const char* MSG_WECHAT_SHARE_SUCCESS = "weixin_share_success_ret";
    static constexpr const char* MSG_WECHAT_SHARE_FAILED = "weixin_share_failed_ret";
    static constexpr const char* MSG_INVITE_FRIENDS = "friends_inviteReward";
    static constexpr const char* MSG_INVITE_FRIENDS_IN_TABLE = "table_call2_inviteReward";
    static constexpr const char* CHECK_USERIDENTIFY_SUCCESS = "check_useridentify_success";
    static constexpr const char* DO_USERIDENTIFY_SUCCESS = "do_useridentify_success";
    static constexpr const char* NATIVE_SCREEN_SIZE_CHANGED = "native_screen_size_changed";
};

}  // namespace Fish
