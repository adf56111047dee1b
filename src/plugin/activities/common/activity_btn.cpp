#include "plugin/activities/common/activity_btn.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "plugin/activities/common/activity_push_gift_model.h"
#include "plugin/activities/common/activity_tips.h"
#include "plugin/activities/common/push_gift_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/res/res.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/net/net_center.h"
#include "plugin/net/net_sender.h"

namespace Fish {
namespace {

constexpr float kRetrySeconds = 2;
constexpr int kWelfareFromMultiple = 300;

// The later groups warm up one after another, whatever becomes of the button.
void SyncInBackground(const std::vector<std::string>& chain, size_t step) {
    if (step >= chain.size()) return;
    Res::SyncGroups({},
                    {kNoOwner,
                     [chain, step](bool ok) {
                         if (!ok) return;
                         if (step > 0) Log::Info("sync {0} success", chain[step]);
                         SyncInBackground(chain, step + 1);
                     }},
                    {chain[step]});
}

void OnGiftInfo(const Json& message) { ActivityPushGiftModel::inst()->HandleGiftInfoMessage(message); }
void OnGetGift(const Json& message) { ActivityPushGiftModel::inst()->HandleGetGiftMessage(message); }
void OnNoticeInfo(const Json& message) { ActivityPushGiftModel::inst()->HandlePushNoticeInfoMessage(message); }

}  // namespace

void ActivityBtn::Describe(Class<ActivityBtn>& c) {
    c.Field("circle", &ActivityBtn::circle)
        .Field("loading", &ActivityBtn::loading)
        .RuntimeField("syncing", &ActivityBtn::syncing)
        .RuntimeField("entering", &ActivityBtn::entering)
        .Method("OnBtnClick", &ActivityBtn::OnBtnClick);
}

void ActivityBtn::OnCreate() { StartRoutine(Sync(0)); }

void ActivityBtn::OnDestroy() { isDestroyed = true; }

Routine ActivityBtn::Sync(float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    } else {
        co_await NextFrame();
    }
    Res::SyncGroups({this, &ActivityBtn::OnProgress}, {this, &ActivityBtn::OnFinish}, {"activity"});
}

void ActivityBtn::OnProgress(float progress) {
    if (!isDestroyed && loading) loading->fillAmount = progress;
}

void ActivityBtn::OnFinish(bool success) {
    if (isDestroyed) return;
    if (loading) loading->fillAmount = 1;
    if (success) return OnSyncSuccess();
    StartRoutine(Sync(kRetrySeconds));
}

void ActivityBtn::OnSyncSuccess() {
    Log::Warning("sync activity success");
    if (isDestroyed) return;
    syncing = false;
    if (circle) circle->SetActive(false);
    if (std::exchange(entering, false)) EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY.name, {Value(), Value()});
    SyncInBackground({"lobby", "game2", "game3", "game4"}, 0);
}

std::string ActivityBtn::TableTab(int highestMultiple) {
    return highestMultiple >= kWelfareFromMultiple ? "开运福利" : "每日任务";
}

void ActivityBtn::OnBtnClick() {
    if (syncing) {
        entering = true;
        if (circle) circle->SetActive(true);
        return;
    }
    std::string tab;
    if (Game::playing) {
        const auto me = Game::players ? Game::players->me() : nullptr;
        tab = TableTab(me ? me->maxWeapon.multiple : 0);
    }
    EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, std::string("activity"), tab);
    NetSender::UpdateNotify();
    BI::ReportBi(BIEvents::CLICK_LOBBY_UI_ACTIVITY);
}

void BtnLuckyStrike::Describe(Class<BtnLuckyStrike>& c) {
    c.Method("OnBtnLuckyStrike", &BtnLuckyStrike::OnBtnLuckyStrike);
}

void BtnLuckyStrike::OnBtnLuckyStrike() { OpenActivityTab("鸿运当头"); }

void RegisterActivityCommon() {
    Register<ActivityPushGiftModel, ActivityBtn, BtnLuckyStrike>();
    RegisterActivityTips();
    RegisterPushGiftViews();
    NetCenter::Listen(Messages::game_push_gift_info, OnGiftInfo);
    NetCenter::Listen(Messages::game_get_push_gift_reward, OnGetGift);
    NetCenter::Listen(Messages::game_push_notice_info, OnNoticeInfo);
    LobbyPopNotice::inst()->processNotificationParam = &ActivityPushGiftModel::ProcessNotificationParam;
}

}  // namespace Fish
