// The utilities that the fish game's scripts call on LuaUtils.
#include "engine/base/codec.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/stored_settings.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/frame.h"
#include "engine/scene/layers.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/sorting_node.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/sdk/sdk_interface.h"
#include "plugin/shop/bag/bag.h"
#include "scripting/lua_utils.h"

namespace Fish {
namespace {

// GetItemCount answers these three ids from the player's property fields. It looks up every other
// id in the bag.
constexpr int kGold = 101, kDiamond = 102, kCoupon = 103;
constexpr int kBuyFishCoinShortEvent = 120079;
constexpr int kDaysPerWeek = 7;
constexpr double kLuckyStrikePause = 2;
constexpr float kToastSeconds = 2;
constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";

/// Exactly "yyyy-MM-dd HH:mm:ss", as local time, in Unix seconds.
DateTime ParseLocalDateTime(const std::string& text) {
    std::optional<DateTime> date = DateTime::TryParse(text);
    // TryParse alone may accept other spellings, so the date is formatted again and must give back
    // the same text. "2024-1-5 08:00:00" already fails on its size, with 17 characters against 19.
    // The test of date comes before its use, because an empty optional must not be dereferenced.
    if (text.size() != std::string_view(kDateFormat).size() || !date || date->ToString(kDateFormat) != text)
        throw Error("\"{0}\" is no date of the form {1}", text, kDateFormat);
    return *date;
}

int64_t ParseLocalDate(const std::string& text) { return WallClock::ToUnixSeconds(ParseLocalDateTime(text)); }

/// The moment that many weeks of the calendar after a local date and time: one across a change of the clocks is an
/// hour shorter or longer than seven times a day's seconds.
int64_t WeeksAfter(const std::string& localDate, int weeks) {
    // The days are added to the calendar date before the change to seconds. With weeks = 2,
    // "2024-03-01 00:00:00" gives local midnight of 15 March, and with weeks = 0 it gives the
    // start itself.
    return WallClock::ToUnixSeconds(ParseLocalDateTime(localDate).AddDays(weeks * kDaysPerWeek));
}

int64_t NowSeconds() { return WallClock::UnixSeconds(); }

// Sets the node first and then walks down its whole subtree. The node must not be null, which
// SetLayer checks before the first call.
void SetLayerOf(const Ref<Node>& node, int layer) {
    node->SetLayer(layer);
    for (const Ref<Node>& child : node->ChildrenView()) SetLayerOf(child, layer);
}

// Having exactly the price is enough: 50 coupons against a price of 50 are not short, 49 are.
bool CouponsShort(int price) { return LuaUtils::GetItemCount(kCoupon) < price; }

void Confirm(const std::string& text, MessageBox::MessageCallback onOk) {
    MessageBox::Inst()->Show(std::move(onOk), {}, text);
}

void OpenCouponShop() { ScriptHelperContext::inst.openCouponShop(); }

// Without a name the result is an empty object and paramValue is ignored. The name "id" with the
// value 3 gives {"id": 3}.
Json ParamOf(const std::optional<std::string>& paramName, const Value& paramValue) {
    Json params = Json::Object();
    if (paramName) params.Set(*paramName, Convert<Json>::From(paramValue));
    return params;
}

void AskToBuy(const std::string& name, int price, const std::string& cmd, const std::string& action,
              const std::optional<std::string>& paramName, const Value& paramValue) {
    // The parameters become Json before the box opens, so the callback carries this Json and not
    // the script's own value.
    const Json params = ParamOf(paramName, paramValue);
    // The callback captures copies, because the arguments are references and the player may answer
    // after this call has returned. The request is sent only from that callback.
    Confirm(Config::StrFormat("您确定消耗{0}点券购买{1}吗？", price, Config::Str(name)),
            {kNoOwner, [cmd, action, params] { NetSender::SendFishMsg(cmd, action, params); }});
}

}  // namespace

// The strings are the names that scripts call, so changing one breaks the scripts that use it,
// while the C++ function behind it can be renamed freely. ResetLuckyStrikeDraw is bound as a
// method and so needs an instance, unlike the static entries.
void LuaUtils::Describe(Class<LuaUtils>& c) {
    c.Base<LuaFishBase>()
        .Static("DoFile", &DoFile)
        .Static("HasTable", &HasTable)
        .Static("GetTable", &GetTable)
        .Static("RemoveTable", &RemoveTable)
        .Static("Call", &Call)
        .Static("ListenEvent", &ListenEvent)
        .Static("IgnoreEvent", &IgnoreEvent)
        .Static("TriggerEvent", &TriggerEvent)
        .Static("ListenMessage", &ListenMessage)
        .Static("IgnoreMessage", &IgnoreMessage)
        .Static("Reset", &Reset)
        .Static("InitBundle", &InitBundle)
        .Static("ReloadBundle", &ReloadBundle)
        .Static("IsDestroy", &IsDestroy)
        .Static("BindButton", &BindButton)
        .Static("SetLayer", &SetLayer)
        .Static("AddComponent", &AddComponent)
        .Static("RemoveComponent", &RemoveComponent)
        .Static("GetComponentInChildren", &GetComponentInChildren)
        .Static("Convert2UINode", &Convert2UINode)
        .Static("IsInvestNewUser", &IsInvestNewUser)
        .Static("IsFromFishGame", &IsFromFishGame)
        .Static("GetFireGunLevel", &GetFireGunLevel)
        .Static("GetItemCount", &GetItemCount)
        .Static("SetPlayerPrefsInt", &SetPlayerPrefsInt)
        .Static("GetPlayerPrefsInt", &GetPlayerPrefsInt)
        .Static("GetWarcraftTipSign", &GetWarcraftTipSign)
        .Static("CopyToClipboard", &CopyToClipboard)
        .Static("DecodeBase64", &DecodeBase64)
        .Static("GotoVIP", &GotoVIP)
        .Static("CalcCountdown", &CalcCountdown)
        .Static("CalcWeekLeft", &CalcWeekLeft)
        .Static("CalcDayLeft", &CalcDayLeft)
        .Static("CalcLeftTime", &CalcLeftTime)
        .Static("Buy", &Buy)
        .Static("BuyEx", &BuyEx)
        .Static("BuyFishCoin", &BuyFishCoin)
        .Static("BuyPeach", &BuyPeach)
        .Static("LuckyStrikeDraw", &LuckyStrikeDraw)
        .Static("LuckyStrikeBox", &LuckyStrikeBox)
        .Static("ThemeSetRemind", &ThemeSetRemind)
        .Static("ThemeGet", &ThemeGet)
        .Static("ThemeExchange", &ThemeExchange)
        .Static("BaicaishenPut", &BaicaishenPut)
        .Static("JumpToNewDice", &JumpToNewDice)
        .Static("JumpToWarcraftFreeCoinRoulette", &JumpToWarcraftFreeCoinRoulette)
        .StaticField("isLuckyStrikeDraw", &isLuckyStrikeDraw)
        .StaticField("inst", &inst)
        .Method("ResetLuckyStrikeDraw", &LuaUtils::ResetLuckyStrikeDraw);
}

// The answer rests on the type that Instance::Of reports for the script's value: no type counts as
// destroyed.
bool LuaUtils::IsDestroy(const Value& object) { return Instance::Of(object).type == nullptr; }

void LuaUtils::BindButton(const Ref<Node>& root, const std::string& btnName, const LuaFunction& func,
                          const Value& obj) {
    if (!root) return;
    // A name that is empty or all blanks selects root itself. Trim serves only this test; Find
    // gets the name as it was given.
    const Ref<Node> target = Trim(btnName).empty() ? root : root->Find(btnName);
    const Ref<Button> button = target ? target->Get<Button>() : nullptr;
    // A missing root, child or button ends the call quietly, so a script gets no sign that nothing
    // was bound.
    if (!button) return;
    // Clearing first makes a repeated binding replace the old one, so that one click does not call
    // the script twice. It also drops handlers that other code has added to this button.
    button->onClick.Clear();
    // The function and obj are copied into the handler, and obj is passed as the only argument,
    // which lets a script receive its own table as self.
    button->onClick.Add({button, [func, obj] { func.Call({obj}); }});
}

void LuaUtils::SetLayer(const Ref<Node>& root, const std::string& layerName) {
    if (!root) return;
    // The layers that templates name; any other name is the default layer.
    int layer = kLayerDefault;
    // The name must match an enumerator of Layer exactly. The enumerators come from the registry,
    // so Layer has to be registered before a script calls this.
    for (const auto& [name, value] : Registry::Find(typeid(Layer))->enumerators) {
        if (name == layerName) layer = static_cast<int>(value);
    }
    SetLayerOf(root, layer);
}

Ref<Component> LuaUtils::AddComponent(const Ref<Node>& go, const std::string& className) {
    const ClassInfo* type = Registry::Find(className);
    // An unknown name and a class that cannot be created as a component give the same error, and
    // both are caught before the node is changed.
    if (!type || !type->createComponent) throw Error("There is no component class {0}", className);
    return go->Add(*type);
}

void LuaUtils::RemoveComponent(const Ref<Node>& go, const std::string& className) {
    if (go) DestroyComponent(go->GetByName(className));
}

// Searches depth first, starting with root itself. A match deep under the first child therefore
// wins over a match on the second child, and null comes back only after the whole subtree has been
// searched.
Ref<Component> LuaUtils::GetComponentInChildren(const Ref<Node>& root, const std::string& type) {
    if (!root) return nullptr;
    if (Ref<Component> found = root->GetByName(type)) return found;
    for (const Ref<Node>& child : root->ChildrenView())
        if (Ref<Component> found = GetComponentInChildren(child, type)) return found;
    return nullptr;
}

void LuaUtils::SetSortingNodes(const Ref<Node>& node) { AddSortingNodes(node); }

void LuaUtils::Convert2UINode(const Ref<Node>& go, bool setScale, bool setRoot, bool setChildren, bool setParticle) {
    ConvertToUiNode(go, setScale, setRoot, setChildren, setParticle);
}

// Server time is divided by 1000 to meet investNewUserEndTS in the same unit. With an end of 1000,
// a server time of 999999 still counts as new and 1000000 no longer does.
bool LuaUtils::IsInvestNewUser() { return Me::investNewUserEndTS > Utils::GetServerNowTime() / 1000; }

bool LuaUtils::IsFromFishGame() { return ScriptHelperContext::inst.lastSceneName() == "game"; }

int LuaUtils::GetFireGunLevel() { return Me::weaponId; }

double LuaUtils::GetItemCount(int itemId) {
    // The handler is dereferenced before the id is looked at, so it has to exist even when the
    // count comes from the bag.
    const HandlerPlayerProperty& shown = *HandlerPlayerProperty::inst();
    if (itemId == kGold) return static_cast<double>(shown.gold);
    if (itemId == kDiamond) return static_cast<double>(shown.diamond);
    // Coupons are held in the field named conch. CouponsShort relies on this branch for the check
    // before a purchase.
    if (itemId == kCoupon) return shown.conch;
    return Bag::GetItemCount(itemId);
}

void LuaUtils::SetPlayerPrefsInt(const std::string& key, int value) { StoredSettings::SetInt(key, value); }

int LuaUtils::GetPlayerPrefsInt(const std::string& key, int defalutValue) {
    return StoredSettings::GetInt(key, defalutValue);
}

// Asking also leaves the mark, so only the first call for a name on a given day returns true. A
// caller that merely wants to look would use up that day's tip.
bool LuaUtils::GetWarcraftTipSign(const std::string& name) {
    const DateTime today = WallClock::Now();
    // The date is part of the key, so a new day starts without a mark. For the name "dice" on 5
    // March 2024 the key is "2024/3/5_dice", with no zeros filled in.
    const std::string key = Format("{0}/{1}/{2}_{3}", today.year, today.month, today.day, name);
    if (!StoredSettings::GetString(key).empty()) return false;
    // Only the emptiness of the stored text is tested above, so any text that is not empty would
    // do here.
    StoredSettings::SetString(key, "nowTime");
    return true;
}

void LuaUtils::CopyToClipboard(const std::string& text) {
    if (Global::sdkInterface) Global::sdkInterface->WriteClipboard(text);
    MessageTip::Inst()->Show("复制成功", kToastSeconds);
}

std::string LuaUtils::DecodeBase64(const std::string& source) { return Base64Decode(source); }

void LuaUtils::GotoVIP() {
    // A positive super_vip is enough by itself, and -1 leaves the decision to vipLevel. So -1 with
    // level 3 gives "1", while 0 with level 9 gives "0".
    const bool high = Me::super_vip > 0 || (Me::super_vip == -1 && Me::vipLevel > 2);
    if (Global::sdkInterface) Global::sdkInterface->ShowElva(high ? "1" : "0", Me::vipLevel);
}

std::string LuaUtils::CalcCountdown(const std::string& endTime) {
    const int64_t s = ParseLocalDate(endTime) - NowSeconds();
    if (s < 1) return "";
    // Each remainder drops the larger units before the next division. 93784 seconds are 1 day, 2
    // hours, 3 minutes and 4 seconds, shown as "1天02:03:04".
    return Config::StrFormat("{0}天{1:D2}:{2:D2}:{3:D2}", s / kSecondsPerDay, s % kSecondsPerDay / kSecondsPerHour,
                             s % kSecondsPerHour / 60, s % 60);
}

std::string LuaUtils::CalcWeekLeft(const std::string& startTime, int week) {
    // Weeks count from 1. For a start on 1 March at midnight, week 2 runs from 8 March to 15
    // March.
    const int64_t weekStart = WeeksAfter(startTime, week - 1), weekEnd = WeeksAfter(startTime, week),
                  now = NowSeconds();
    // Both boundaries lie outside the week: the exact start still gives an empty text, and the
    // exact end already gives the text for no time left.
    if (now <= weekStart) return "";
    if (now >= weekEnd) return Config::Str("string_weekzerolefttime");
    const int64_t s = weekEnd - now;
    // Minutes and seconds are dropped, so 1 day, 2 hours and 3 minutes are shown as 1 and 2.
    return Config::StrFormat("string_weeklefttime", s / kSecondsPerDay, s % kSecondsPerDay / kSecondsPerHour);
}

std::string LuaUtils::CalcDayLeft(const std::string& startTime, int week) {
    // Only the end of the week is looked at. Before startTime the result therefore includes the
    // days until the start, where CalcWeekLeft would give an empty text.
    const int64_t s = WeeksAfter(startTime, week) - NowSeconds();
    if (s <= 0) return "";
    // Rounds up to whole days: 1 second and 86400 seconds both give 1, and 86401 seconds give 2.
    return Config::StrFormat("{0}天", (s + kSecondsPerDay - 1) / kSecondsPerDay);
}

std::string LuaUtils::CalcLeftTime(const std::string& endTime) {
    int64_t end = 0;
    // The text is a count of Unix seconds here, not a date as in CalcCountdown. from_chars stops
    // at the first character that does not fit, so rest has to be compared with the end: "12a"
    // would otherwise pass as 12.
    const auto [rest, failure] = std::from_chars(endTime.data(), endTime.data() + endTime.size(), end);
    if (endTime.empty() || failure != std::errc() || rest != endTime.data() + endTime.size())
        throw Error("\"{0}\" is no number of seconds", endTime);
    const int64_t s = end - NowSeconds();
    if (s <= 0) return "";
    // From one full day on only whole days are shown, so 90000 seconds give 1. Anything shorter
    // becomes a countdown on a line of its own.
    if (s >= kSecondsPerDay) return Config::StrFormat("string_Xtian2", s / kSecondsPerDay);
    return "\n" + Utils::FormatCountdown(s);
}

// The coupon count only decides which question the player sees. Nothing is deducted here; the
// request goes out once the purchase is confirmed.
void LuaUtils::Buy(const std::string& name, int price, const std::string& cmd, const std::string& action,
                   const std::optional<std::string>& paramName, const Value& paramValue) {
    if (CouponsShort(price))
        Confirm("您的点券不足，是否前往充值？", &OpenCouponShop);
    else
        AskToBuy(name, price, cmd, action, paramName, paramValue);
}

void LuaUtils::BuyEx(const std::string& name, int price, const std::string& cmd, const std::string& action,
                     const std::optional<std::string>& paramName, const Value& paramValue) {
    if (!CouponsShort(price))
        AskToBuy(name, price, cmd, action, paramName, paramValue);
    else if (ScriptHelperContext::inst.storeExBuy)
        ScriptHelperContext::inst.storeExBuy(name, price, cmd, action, paramName, paramValue);
}

void LuaUtils::BuyFishCoin(int count, int price) {
    if (CouponsShort(price)) {
        // The event is reported when the player agrees to go to the shop, not when the box
        // appears.
        Confirm(Config::Str("string_dianquanbuzu3"), [] {
            OpenCouponShop();
            BI::ReportBi(kBuyFishCoinShortEvent);
        });
        return;
    }
    // The price appears only in the check and in the question. The message itself carries just the
    // count.
    Confirm(Config::StrFormat("string_goumaiyuanjingshi", price),
            {kNoOwner, [count] {
                 NetSender::SendFishMsg("game", "second_anniversary_buy_egg", {{"buyCount", count}});
             }});
}

// Takes the same steps as BuyFishCoin, but reports no event and sends the number under "count"
// instead of "buyCount".
void LuaUtils::BuyPeach(int count, int price) {
    if (CouponsShort(price)) {
        Confirm(Config::Str("string_dianquanbuzu3"), &OpenCouponShop);
        return;
    }
    Confirm(Config::StrFormat("string_goumaiyuanjingshi", price),
            {kNoOwner, [count] {
                 NetSender::SendFishMsg("game", "disturb_sky_buy_peach", {{"count", count}});
             }});
}

void LuaUtils::LuckyStrikeDraw(int type) {
    // A draw asked for during the pause is dropped, not queued.
    if (isLuckyStrikeDraw) return;
    isLuckyStrikeDraw = true;
    NetSender::SendFishMsg("game", "second_anniversary_lottery_reward", {{"lottery_type", type}});
    // The pause is class-wide, so it ends on the frame clock whether or not the bridge's component stands.
    Schedule::After(kLuckyStrikePause, {kNoOwner, [] { isLuckyStrikeDraw = false; }});
}

void LuaUtils::LuckyStrikeBox(int index) {
    NetSender::SendFishMsg("game", "second_anniversary_lottery_lock_box_reward", {{"index", index}});
}

void LuaUtils::ThemeSetRemind(int rewardId, bool isOn) {
    // This request goes through SendTableMsg, while ThemeGet and ThemeExchange use SendFishMsg
    // with the same command. The reward id travels under the key that ThemeExchange uses.
    NetSender::SendTableMsg("activity_fish", "theme_set_moduletip", {{"theme_exchange_id", rewardId}, {"isOn", isOn}});
}

void LuaUtils::ThemeGet(int taskId) {
    NetSender::SendFishMsg("activity_fish", "theme_get_task_reward", {{"theme_task_id", taskId}});
}

void LuaUtils::ThemeExchange(int rewardId) {
    NetSender::SendFishMsg("activity_fish", "theme_exchange_reward", {{"theme_exchange_id", rewardId}});
}

void LuaUtils::BaicaishenPut(const std::vector<int>& indexes, bool isFree) {
    // The key "put_in_indexs" is part of the message, so its spelling must stay as it is.
    NetSender::SendFishMsg("game", "baicaishen_put_in", {{"is_free", isFree}, {"put_in_indexs", Json(indexes)}});
}

void LuaUtils::JumpToNewDice(int diceNum, int baseChip) {
    // Without the hook the call does nothing. JumpToWarcraftFreeCoinRoulette differs only in the
    // second name that it passes.
    if (ScriptHelperContext::inst.openDiceGame)
        ScriptHelperContext::inst.openDiceGame("ui_warcraft", "warcraft_dice", diceNum, baseChip);
}

void LuaUtils::JumpToWarcraftFreeCoinRoulette(int diceNum, int baseChip) {
    if (ScriptHelperContext::inst.openDiceGame)
        ScriptHelperContext::inst.openDiceGame("ui_warcraft", "roulette", diceNum, baseChip);
}

}  // namespace Fish
