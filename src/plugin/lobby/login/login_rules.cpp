/*
 * Judges what the player types, turns loosely typed login replies into numbers and messages, and
 * plays the pop-in of the panels. Apart from the message box of CheckPhone and the animation of
 * PopIn, the functions just compute a result, and none of them keeps state between calls.
 */
#include "plugin/lobby/login/login_rules.h"

#include <algorithm>
#include <array>

#include "engine/anim/easing.h"
#include "engine/base/format.h"
#include "engine/base/regex.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/composite_actions.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/ui/message_box.h"

namespace Fish {
namespace {

constexpr std::array<std::string_view, 7> kLoginTypes{
    "vkAccount", "vkAccount.vcode", "vkAccount.password", "vkGuest", "apple", "weixin", "shanyan"};
constexpr float kPopStart = 0.2f, kPopPeak = 1.1f;
constexpr float kPopOutSeconds = 0.13333334f, kPopBackSeconds = 0.16666667f;

}  // namespace

bool IsLoginTypeName(std::string_view type) {
    return std::find(kLoginTypes.begin(), kLoginTypes.end(), type) != kLoginTypes.end();
}

bool IsPhoneNumber(std::string_view text) { return Regex(R"(^[1]+\d{10})").IsMatch(text); }

// (?x) makes the spaces in the pattern count for nothing. The lookahead wants a digit at or after
// the start of the match, so "abcde1" passes, while "12345" fails for its length.
bool IsSmsCode(std::string_view text) { return Regex(R"((?x) (?=.*\d) .{6})").IsMatch(text); }

bool IsNewPassword(std::string_view text) {
    // Counts decoded characters, not bytes: "密码密码a1" is 6 characters long though it takes 14
    // bytes.
    const size_t length = DecodeUtf8(text).size();
    return length >= 6 && length <= 20 && Regex("[0-9]").IsMatch(text) && Regex("[a-zA-Z]").IsMatch(text);
}

bool CheckPhone(std::string_view text) {
    if (IsPhoneNumber(text)) return true;
    MessageBox::Inst()->Show("手机号码格式不正确");
    return false;
}

int64_t ParsePhone(const Json& mobile) {
    if (mobile.IsNumber()) return mobile.AsInt64();
    // OnSdkLoginSuccess takes a 0 from here as no bound phone.
    return TryParseInt64(mobile.AsString()).value_or(0);
}

int64_t ParseId(const Json& id) { return ParsePhone(id); }

std::string FailureText(const Value& failure) {
    Json reply;
    if (failure.GetKind() == Value::Kind::Text) {
        reply = Json::Parse(failure.AsText());
    } else {
        // A failed conversion ends here with the plain text, whereas the parse error of a text
        // above goes on to the caller, OnSdkLoginFailed, which catches it.
        try {
            reply = Convert<Json>::From(failure);
        } catch (const std::exception&) {
            return failure.AsText();
        }
    }
    if (!reply.IsObject()) return reply.Dump();
    for (const auto& [outer, inner] : {std::pair{"result", "info"}, std::pair{"error", "info"}})
        if (reply[outer].IsObject() && reply[outer].Has(inner)) return reply[outer][inner].AsString();
    for (const char* key : {"errorInfo", "tips"})
        if (reply.Has(key)) return reply[key].AsString();
    return reply.Dump();
}

std::string ConnRefusalText(const std::optional<Json>& reply) {
    if (reply && reply->IsObject()) {
        if ((*reply)["result"].IsObject() && (*reply)["result"].Has("Exception"))
            return (*reply)["result"]["Exception"].AsString();
        if ((*reply)["error"].IsObject() && (*reply)["error"].Has("info")) return (*reply)["error"]["info"].AsString();
    }
    return Config::Str("网络连接失败，请重新登录");
}

std::optional<int64_t> LocalSeconds(std::string_view text) {
    const std::optional<DateTime> local = DateTime::TryParse(text);
    if (!local) return std::nullopt;
    return WallClock::ToUnixSeconds(*local);
}

void PopIn(const Ref<Node>& node) {
    // The start scale has to be in place before the action runs. From 0.2 the node overshoots to
    // 1.1 and then settles at 1, in 0.3 seconds together.
    node->SetLocalScale({kPopStart, kPopStart, 1});
    RunAction(node, GAction::Sequence(GAction::ScaleTo(kPopOutSeconds, kPopPeak, kPopPeak, 1)->Ease(EaseType::QuadOut),
                                      GAction::ScaleTo(kPopBackSeconds, 1, 1, 1)->Ease(EaseType::QuadIn)));
}

}  // namespace Fish
