// The lobby's rewards, red dots, poster and marquee.

#include <utility>

#include "engine/base/random.h"
#include "plugin/config/config.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/handlers/handler.h"
#include "plugin/handlers/lobby/marquee.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/lobby/notices/game_notify.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/gift_code_records.h"
#include "plugin/messages/membership_records.h"
#include "plugin/messages/notice_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/request_context.h"

namespace Fish::Handlers {
namespace {

constexpr float kTipSeconds = 2;
// The answer code of a claim that was made before; 0 is success.
constexpr int kAlreadyTaken = 1;

// The rewards of the month card, of a verified name and of a bound phone.

void ShowTip(const char* key) { MessageTip::Inst()->Show(Config::Str(key), kTipSeconds); }

void OnMonthMemReward(const MsgMonthMemReward& record) {
    Me::monthMemCanCheckin = false;  // Whatever the answer, today's claim has been made.
    // Code 1 tells the player that the reward was already taken; every other code but 0 gets the
    // text "string_yuekaguoqi".
    if (record.code != 0)
        return ShowTip(record.code == kAlreadyTaken ? "string_jianglibunengchongfuliangqu" : "string_yuekaguoqi");
    // A day that pays nothing shows nothing.
    if (!record.rewards.empty()) GameReward::Inst().ShowReward(record.rewards, record.artifactAddition);
}

/// The verification and the phone binding answer alike; each reply names what it rewards.
void OnProofReward(const MsgCertificationReward& record, const char* action, Event<> done) {
    // A reply that names another action is dropped without a tip or an event, so neither proof can
    // complete the other.
    if (record.action != action) return;
    if (record.code != 0) return ShowTip("string_jianglilingqushibai2");
    // Triggered before the gifts are looked at: a success without gifts still tells the listeners
    // that the step is done, and only the reward window is left out.
    EventCenter::Trigger(done);
    if (record.giftItems && !record.giftItems->empty()) GameReward::Inst().ShowReward(*record.giftItems);
}

void OnMsgCertificationReward(const MsgCertificationReward& record) {
    OnProofReward(record, "certificationReward", Events::EVT_CERTIFICATION_REWARD);
}

void OnMsgBindPhoneReward(const MsgCertificationReward& record) {
    OnProofReward(record, "bindPhoneReward", Events::EVT_BIND_PHONE_REWARD);
}

// The red dots and the poster.

void OnMsgGameNotify(const MsgGameNotify& record) { GameNotify::Inst()->OnMsgGameNotify(record); }
void OnMsgGameNotifyUpdate(const MsgGameNotifyReport& record) { GameNotify::Inst()->OnMsgGameNotifyUpdate(record); }

void OnMsgFlapFaceInfo(const Json& message) {
    const Json& result = message["result"];
    NoticeFlapData& flap = *NoticeFlapData::inst();
    // State and count are refreshed by each reply, before the early return below, so they stay
    // current even when no event follows.
    flap.needFlapFace = result.GetBool("state");
    flap.noticeCount = result["notice_list"].Size();
    // Reads the flag and clears it in one step. The first reply after `isInitFlap` was set
    // triggers EVT_NOTICE_INIT; a second one only updates the data, until something sets the flag
    // again.
    if (!std::exchange(flap.isInitFlap, false)) return;
    EventCenter::Trigger(Events::EVT_NOTICE_INIT);
}

void OnNotificationParamUpdate(Json message) { LobbyPopNotice::UpdateNotificationParam(message.GetString("param")); }

// `gameType` is empty until OnMsgGameData fills in its scopes, and MarqueeLines gives no lines
// without them, so a marquee message that comes before the first game data is dropped, not kept
// for later.
void OnMsgLedDate(const MsgLedData& record) {
    // Handed in as a function so that MarqueeLines has no random source of its own and gives a
    // fixed result for a fixed `pick`.
    const auto pick = [](int count) { return Random::Range(0, count); };
    for (const std::string& line : MarqueeLines(record, Handler::inst()->gameType, pick)) {
        EventCenter::Trigger(Events::EVT_LED, line);
    }
}

}  // namespace

// All these keys share one handler, which isn't told the key: LineOf goes by the record's
// `action`. A new kind of message with an action therefore needs its key here and a branch in
// LineOf; with the key alone it arrives but shows nothing.
void InitLed() {
    NetCenter::Listen(Messages::led, OnMsgLedDate);
    for (const char* key :
         {Messages::led_prepareGrabEvlp, Messages::led_grabingEvlp, Messages::led_killboss, Messages::led_severRestart,
          Messages::led_killPhonefareBoss, Messages::led_phonefareBossStart, Messages::led_cmTbMatchAdvNotice,
          Messages::led_shuihuReward, Messages::led_chineseNewYear, Messages::led_zhounianLed,
          Messages::led_smallNianComing, Messages::led_fortune_king_led}) {
        NetCenter::Listen(key, OnMsgLedDate);
    }
}

void InitLobbyNotices() {
    NetCenter::Listen(Messages::module_tip_update, OnMsgGameNotify);
    NetCenter::Listen(Messages::module_tip_report, OnMsgGameNotifyUpdate);
    NetCenter::Listen(Messages::game_member_daily_reward, OnMonthMemReward);
    NetCenter::Listen(Messages::game_certificationReward, OnMsgCertificationReward);
    NetCenter::Listen(Messages::game_bindPhoneReward, OnMsgBindPhoneReward);
    EventCenter::Listen(Events::NOTIFICATION_PARAM_UPDATE, OnNotificationParamUpdate);
    // Lets the request code ask about a notice without knowing GameNotify. The instance is looked
    // up at each call, so nothing is captured that could go stale, and running this step again
    // just assigns an equal function.
    RequestContext::inst.noticeNeedsReport = [](const std::string& name) {
        return GameNotify::Inst()->NeedsReport(name);
    };
}

void InitFlapFace() { NetCenter::Listen(Messages::game_flap_your_face, OnMsgFlapFaceInfo); }

}  // namespace Fish::Handlers
