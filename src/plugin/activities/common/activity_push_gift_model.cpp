/*
 * Keeps the state of the push gift and the list of notices, and schedules or cancels the device's
 * local alarms to match that list. Server replies enter through the Handle methods, which check
 * the result code before they change the gift state or the list. Claiming a gift shows the rewards
 * and then asks for the gift info again, and that reply raises the update event. Each alarm
 * carries its notice type as a decimal string, which ProcessNotificationParam later turns back
 * into a tab, a room or a window. The SDK object may be null, and the calls through it are guarded
 * for that.
 */
#include "plugin/activities/common/activity_push_gift_model.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/stored_settings.h"
#include "engine/scene/registry.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/global.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/sdk/sdk_interface.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

constexpr int kSuperBossRoom = 28003;
constexpr int kMillisecondsPerSecond = 1000;

// Relies on the eight hatching types having consecutive values, 10011 to 10018: 10014 is inside,
// 10004 is not. A further reminder type needs a value next to these and a wider bound here.
bool IsHatching(EPushNotificationType type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(EPushNotificationType::Incubate1) &&
           value <= static_cast<int>(EPushNotificationType::Incubate8);
}

/// The server's reward names of the three currencies, which the item table does not list by name.
std::optional<int> CurrencyOf(const std::string& name) {
    const int id = Config::GetItemId(name);
    if (id == ItemId::kGold || id == ItemId::kDiamond || id == ItemId::kCoupon) return id;
    return std::nullopt;
}

}  // namespace

NoticeWrapper NoticeWrapper::FromJson(const Json& entry) {
    NoticeWrapper notice;
    // The cast does not check the id, so a type unknown to the enum is kept with its number and
    // can still serve as an alarm id.
    notice.NoticeType = static_cast<EPushNotificationType>(entry.GetInt("id"));
    notice.Title = entry.GetString("title");
    notice.SubTitle = entry.GetString("sub_title");
    notice.Content = entry.GetString("content");
    notice.UI = entry.GetString("ui");
    // A float holds whole seconds exactly up to 16777216, about 194 days, so the later cast back
    // to int loses nothing below that.
    notice.RemainSeconds = static_cast<float>(entry.GetInt("remain_seconds"));
    notice.IsPushNotice = entry.GetInt("push") > 0;
    return notice;
}

void ActivityPushGiftModel::Describe(Class<ActivityPushGiftModel>& c) {
    c.StaticProperty("inst", &inst)
        .RuntimeField("ErrorCode", &ActivityPushGiftModel::ErrorCode)
        .RuntimeField("State", &ActivityPushGiftModel::State)
        .RuntimeField("RewardTS", &ActivityPushGiftModel::RewardTS)
        .Method("IsGetReward", &ActivityPushGiftModel::IsGetReward)
        .Static("SendUpdateGiftInfoMessage", &ActivityPushGiftModel::SendUpdateGiftInfoMessage)
        .Static("SendGetGiftMessage", &ActivityPushGiftModel::SendGetGiftMessage)
        .Static("IsEnableNotification", &ActivityPushGiftModel::IsEnableNotification)
        .Static("ProcessNotificationParam", &ActivityPushGiftModel::ProcessNotificationParam);
}

const std::shared_ptr<ActivityPushGiftModel>& ActivityPushGiftModel::inst() {
    // Built on the first call and kept until the program ends; callers get a reference to the one
    // shared pointer.
    static const auto model = std::make_shared<ActivityPushGiftModel>();
    return model;
}

void ActivityPushGiftModel::HandleGiftInfoMessage(const Json& message) {
    if (!message.IsObject()) return;
    const Json& result = message["result"];
    ErrorCode = result.GetInt("code");
    // On an error State and RewardTS keep their previous values and no update event is raised;
    // ErrorCode alone records the failure.
    if (ErrorCode != 0) return;
    State = result["res"].GetInt("state");
    RewardTS = result["res"].GetInt64("next_ts");
    EventCenter::Trigger(Events::EVT_PUSH_GIFT_UPDATE);
}

void ActivityPushGiftModel::HandleGetGiftMessage(const Json& message) {
    if (!message.IsObject()) return;
    const Json& result = message["result"];
    if (result.GetInt("code") != 0) {
        MessageTip::Inst()->Show(Config::Str("领取通知礼包失败！"), 2);
        return;
    }
    std::vector<RewardItem> rewards;
    for (const Json& entry : result["res"]["rewards"].Items()) {
        const std::string name = entry.GetString("name");
        RewardItem reward{Utils::GetItem(name), entry.GetInt("count")};
        // A name that is neither in the item table nor a currency is dropped, so a reward the
        // client does not know does not stop the others. Whatever passes this line ends up with a
        // non-null Item, which the loop over `rewards` below dereferences without a check.
        if (!reward.Item && !CurrencyOf(name)) continue;
        rewards.push_back(std::move(reward));
        // `reward` has been moved from by now, so the row is set through back(). The currency's
        // own row replaces whatever the lookup by name found.
        if (const std::optional<int> currency = CurrencyOf(name)) {
            rewards.back().Item = Config::GetItem(*currency);
            if (!rewards.back().Item) {
                // The currencies are shown by their id even where the table lacks them.
                auto row = std::make_shared<Config::Item>();
                row->itemId = *currency;
                rewards.back().Item = row;
            }
        }
    }
    if (!rewards.empty()) {
        std::vector<MsgGiftItem> gifts;
        for (const RewardItem& reward : rewards) gifts.emplace_back(reward.Item->itemId, reward.Count);
        GameReward::Inst().ShowReward(gifts, std::nullopt, true);
    }
    // Marks the gift as taken at once, so IsGetReward is true before the server answers. The
    // request that follows fetches the real state and next time, and its reply raises
    // EVT_PUSH_GIFT_UPDATE.
    State = 1;
    SendUpdateGiftInfoMessage();
}

void ActivityPushGiftModel::HandlePushNoticeInfoMessage(const Json& message) {
    if (!message.IsObject()) return;
    const Json& result = message["result"];
    if (const int code = result.GetInt("code"); code != 0) {
        Log::Warning("HandlePushNoticeInfoMessage error code : {0}", code);
        return;
    }
    // Cleared after the error check but before the list check: a failed reply keeps the old
    // notices, an empty list removes them.
    Notices.clear();
    const Json& list = result["ret"]["push_list"];
    if (!list.IsArray() || list.Size() == 0) return;
    // Asked once for the whole list. Without permission the notices are still stored, but alarms
    // are neither set nor cancelled.
    const bool allowed = IsEnableNotification();
    for (const Json& entry : list.Items()) {
        Notices.push_back(NoticeWrapper::FromJson(entry));
        if (!allowed) continue;
        // The reference is valid until the next push_back, which may move the vector's elements,
        // so it must not be kept beyond this pass.
        const NoticeWrapper& notice = Notices.back();
        const int id = static_cast<int>(notice.NoticeType);
        // Needs both the player's switch and the server's push flag. For id 10012 with 3600
        // seconds left, the switch is read under type 10011, and alarm 10012 is set 3600000 ms
        // ahead with the parameter "10012".
        if (GetPlayerPrefsToggleState(notice.NoticeType) && notice.IsPushNotice) {
            PushMobileNotification(id, static_cast<int>(notice.RemainSeconds), notice.Title, notice.SubTitle,
                                   notice.Content, std::to_string(id));
        } else {
            // Withdraws an alarm that an earlier list may have set under the same id, before the
            // player or the server turned it off.
            CancelMobieNotification(id);
        }
    }
}

void ActivityPushGiftModel::SendUpdateGiftInfoMessage() {
    NetSender::Send(NetSender::WrapTableMsgWithSeat("game", Messages::push_gift_info, Game::seatId));
}

void ActivityPushGiftModel::SendGetGiftMessage() {
    NetSender::Send(NetSender::WrapTableMsgWithSeat("game", Messages::get_push_gift_reward, Game::seatId));
}

bool ActivityPushGiftModel::IsEnableNotification() {
    // Counts as not allowed while there is no SDK object.
    return Global::sdkInterface && Global::sdkInterface->IsAllowedNotification() > 0;
}

void ActivityPushGiftModel::OpenMobileNotificationView() {
    if (Global::sdkInterface) Global::sdkInterface->RequestNotificationPerm();
}

void ActivityPushGiftModel::PushMobileNotification(int alarmId, int delaySeconds, const std::string& title,
                                                   const std::string& subtitle, const std::string& content,
                                                   const std::string& param) {
    if (!Global::sdkInterface) return;
    // Widened before the multiplication, because an int of milliseconds overflows after about 24
    // days: 30 days are 2592000 seconds, or 2592000000 ms, above 2147483647.
    Global::sdkInterface->PushLocalNotification(alarmId, static_cast<int64_t>(delaySeconds) * kMillisecondsPerSecond,
                                                Config::Str(title), subtitle, Config::Str(content), param);
}

void ActivityPushGiftModel::CancelMobieNotification(int alarmId) {
    if (Global::sdkInterface) Global::sdkInterface->CancelLocalNotification(alarmId);
}

std::string ActivityPushGiftModel::GetNotificationParam() {
    // An exception from the SDK is logged and treated like a start without a parameter, so the
    // caller gets an empty string.
    try {
        return Global::sdkInterface ? Global::sdkInterface->GetNotificationParam() : std::string();
    } catch (const std::exception& e) {
        Log::Warning("GetNotificationParam failed : {0}", e.what());
        return {};
    }
}

void ActivityPushGiftModel::ProcessNotificationParam(const std::string& param) {
    // Expects the decimal type number that HandlePushNoticeInfoMessage attached to the alarm:
    // "10002" opens a tab, "10015" reaches the default branch and opens the hatching window. Text
    // that is not a number is ignored.
    const std::optional<int> value = TryParseInt(param);
    if (param.empty() || !value) return;
    switch (static_cast<EPushNotificationType>(*value)) {
        case EPushNotificationType::LuckGold: return OpenActivityTab("开运福利");
        case EPushNotificationType::LuckCome: return OpenActivityTab("鸿运当头");
        case EPushNotificationType::MainActivity: return OpenActivityTab("theme_task");
        case EPushNotificationType::SupperBoss: return Logic::EnterRoom(kSuperBossRoom, false);
        default:
            if (IsHatching(static_cast<EPushNotificationType>(*value))) UIPopup::Load("ui_hatch", "hatch_main", false);
            return;
    }
}

std::string ActivityPushGiftModel::GetPlayerPrefsKey(EPushNotificationType type) {
    // The enum's number is part of the stored key, as in PUSH_NOTICE_TYPE_10001, so renumbering a
    // type would lose the player's saved choice.
    return Format("PUSH_NOTICE_TYPE_{0}", static_cast<int>(type));
}

bool ActivityPushGiftModel::GetPlayerPrefsToggleState(EPushNotificationType type) {
    if (IsHatching(type)) type = EPushNotificationType::Incubate1;
    return StoredSettings::GetInt(GetPlayerPrefsKey(type), 1) == 1;
}

void ActivityPushGiftModel::SetPlayerPrefsToggleState(EPushNotificationType type, bool on) {
    // Writes under the key of the type as given. For the hatching reminders pass Incubate1, since
    // that is the key the getter reads.
    StoredSettings::SetInt(GetPlayerPrefsKey(type), on ? 1 : 0);
}

void OpenActivityTab(const std::string& tab) {
    // `tab` is captured by copy because the callback can run after the caller's string is gone.
    // With no owner the request is not tied to the button that made it.
    Res::SyncGroups({},
                    {kNoOwner,
                     [tab](bool ok) {
                         if (ok) EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, std::string("activity"), tab);
                     }},
                    {"activity"});
}

}  // namespace Fish
