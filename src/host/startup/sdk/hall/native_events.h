#pragma once

// The hall events that native messages and the login raise on Notification. A native message is the event's text.
namespace Host::NativeEvents {

inline constexpr const char* kClientId = "set_clientId";
inline constexpr const char* kLoginSuccess = "native_login_success";
/// Failed or cancelled.
inline constexpr const char* kLoginFailed = "native_login_failed";
/// With the error's text; empty when the service refused.
inline constexpr const char* kWebLoginFailed = "NATIVE_LOGIN_FAILED_1";
inline constexpr const char* kLogout = "sdk_logout_success";
inline constexpr const char* kShareSuccess = "native_share_success";
inline constexpr const char* kPaySuccess = "native_pay_success";
inline constexpr const char* kPayFailed = "native_pay_failed";
inline constexpr const char* kPayCancelled = "buy_cancel_ret";
inline constexpr const char* kAntiAddictionInfo = "native_antiAddiction_info";
inline constexpr const char* kCertification = "native_antiAddiction_certification";
inline constexpr const char* kScheme = "schemeStr";
inline constexpr const char* kSchemeServerUrl = "serverUrlByIOSSchemeUrl";
inline constexpr const char* kSwitchBack = "native_switch_back";
inline constexpr const char* kVideoLoaded = "RewardedVideoLoadCall";
inline constexpr const char* kVideoCompleted = "RewardedVideoLoadCompleteCall";
inline constexpr const char* kVideoFailed = "RewardedVideoLoadFailCall";

}  // namespace Host::NativeEvents
