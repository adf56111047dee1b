#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/scene/node.h"
#include "engine/scene/value.h"
#include "plugin/core/prelude.h"

// The names and the input rules that the login screen and its panels share.
namespace Fish {

inline constexpr char kAccountLogin[] = "vkAccount";
inline constexpr char kPasswordLogin[] = "vkAccount.password";
inline constexpr char kCodeLogin[] = "vkAccount.vcode";
inline constexpr char kGuestLogin[] = "vkGuest";
inline constexpr char kOneClickLogin[] = "shanyan";

/// One of the seven login types that the screen knows.
bool IsLoginTypeName(std::string_view type);

/// One or more "1" followed by ten digits; anything may follow.
bool IsPhoneNumber(std::string_view text);
/// At least six characters, one of them a digit.
bool IsSmsCode(std::string_view text);
/// 6 to 20 characters with a letter and a digit among them.
bool IsNewPassword(std::string_view text);
/// Checks the phone rule, and says so in a message box when it is broken.
bool CheckPhone(std::string_view text);

/// A login reply's "mobile", a text, as a number; 0 when it is none.
int64_t ParsePhone(const Json& mobile);
/// A number that the native side may send as text, such as a user id; 0 when it is none.
int64_t ParseId(const Json& id);
/// What a failed login says of itself: the first of "result"."info", "error"."info", "errorInfo" and "tips", else the
/// whole object. Throws for a text that is no JSON.
std::string FailureText(const Value& failure);
/// What a refused socket-address reply says.
std::string ConnRefusalText(const std::optional<Json>& reply);
/// A local date and time as Unix seconds; none when it doesn't parse.
std::optional<int64_t> LocalSeconds(std::string_view text);

/// The pop-in of the account panel's views.
void PopIn(const Ref<Node>& node);

}  // namespace Fish
