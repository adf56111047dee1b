/*
 * Downloads the activity content in the background and turns button presses into events, window
 * loads and server requests. The main button starts its download on creation, repeats it until it
 * succeeds, and remembers a press made meanwhile so that the window opens on success. That success
 * also sets off a chain of further group downloads that does not depend on the button. The smaller
 * buttons act at once on a press. The registration function at the end attaches the handlers that
 * pass raw push gift replies to the shared ActivityPushGiftModel, so it has to run before those
 * replies arrive.
 */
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
#include "plugin/core/ui/ui_popup.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/lobby_requests.h"
#include "plugin/net/requests/monster_requests.h"

namespace Fish {
namespace {

constexpr float kRetrySeconds = 2;
constexpr int kWelfareFromMultiple = 300;
/// The fortune gift, which the higher rooms' button would open, has no page in this game; until it has one, those
/// rooms open the daily tasks as the lower ones do, rather than a window that says the page is missing.
constexpr bool kFortuneGiftHasPage = false;

// The later groups warm up one after another, whatever becomes of the button; a failure ends the chain.
void SyncThen(const char* group, void (*next)()) {
    // The empty first callback leaves these groups without progress display. `next` is a plain
    // function pointer, so the stored callback refers to nothing that could go out of scope.
    Res::SyncGroups({},
                    {kNoOwner,
                     [next](bool ok) {
                         if (ok && next) next();
                     }},
                    {group});
}

void SyncGame4() {
    SyncThen("game4", [] { Log::Info("sync game4 success"); });
}

void SyncGame3() {
    SyncThen("game3", [] {
        Log::Info("sync game3 success");
        SyncGame4();
    });
}

void SyncGame2() {
    SyncThen("game2", [] {
        Log::Info("sync game2 success");
        SyncGame3();
    });
}

// The order is lobby, game2, game3, game4. If game2 fails, for example, this chain requests
// neither game3 nor game4.
void SyncInBackground() { SyncThen("lobby", SyncGame2); }

// The three handlers look the model up when a message comes, so the listeners hold no pointer to
// it.
void OnHandlePushGiftInfoMessage(const Json& message) { ActivityPushGiftModel::inst()->HandleGiftInfoMessage(message); }
void OnHandleGetGiftMessage(const Json& message) { ActivityPushGiftModel::inst()->HandleGetGiftMessage(message); }
void OnHandlePushNoticeInfo(const Json& message) {
    ActivityPushGiftModel::inst()->HandlePushNoticeInfoMessage(message);
}

}  // namespace

void ActivityBtn::Describe(Class<ActivityBtn>& c) {
    c.Field("circle", &ActivityBtn::circle)
        .Field("loading", &ActivityBtn::loading)
        .RuntimeField("syncing", &ActivityBtn::syncing)
        .RuntimeField("entering", &ActivityBtn::entering)
        .Method("OnBtnClick", &ActivityBtn::OnBtnClick);
}

void ActivityBtn::OnCreate() { StartRoutine(Sync(0)); }

// The download's callbacks may still arrive after this; they test the flag before they touch a
// node or start another try.
void ActivityBtn::OnDestroy() { isDestroyed = true; }

// A delay of 0 still waits one frame, so the request is not made from inside OnCreate. OnFinish
// passes kRetrySeconds to space out its retries.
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
    // There is no limit on the tries: each failure starts a new Sync two seconds later, and
    // `syncing` stays true, so presses go on being remembered.
    StartRoutine(Sync(kRetrySeconds));
}

void ActivityBtn::OnSyncSuccess() {
    Log::Info("sync activity success");
    if (isDestroyed) return;
    // Cleared before the window event goes out, so that a press from here on takes the direct path
    // in OnBtnClick.
    syncing = false;
    if (circle) circle->SetActive(false);
    // The exchange reads and clears the remembered press in one step, so several presses during
    // the download open the window once. The two nil values stand where OnBtnClick passes a window
    // name and a tab.
    if (std::exchange(entering, false)) EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY.name, {Value(), Value()});
    SyncInBackground();
}

// The bound is inclusive, but it counts only while kFortuneGiftHasPage is true. As it is false,
// 299 and 300 both give the daily tasks; with it true, 300 would give the fortune gift.
std::string ActivityBtn::TableTab(int highestMultiple) {
    return kFortuneGiftHasPage && highestMultiple >= kWelfareFromMultiple ? "开运福利" : "每日任务";
}

void ActivityBtn::OnBtnClick() {
    if (syncing) {
        entering = true;
        if (circle) circle->SetActive(true);
        return;
    }
    std::string tab;
    if (Game::playing) {
        // Without a player list or an own player the multiple falls back to 0, which is below the
        // bound.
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

void FestivalCheckInBtn::Describe(Class<FestivalCheckInBtn>& c) {
    c.Method("OnBtnFestivalCheckIn", &FestivalCheckInBtn::OnBtnFestivalCheckIn);
}

void FestivalCheckInBtn::OnBtnFestivalCheckIn() { UIPopup::Load("ui_festival_checkin", "festival_main", false); }

void FastRacing::Describe(Class<FastRacing>& c) {
    c.Field("rules", &FastRacing::rules)
        .Method("OnBtnDetail", &FastRacing::OnBtnDetail)
        .Method("OnBtnCloseRules", &FastRacing::OnBtnCloseRules);
}

void FastRacing::OnBtnDetail() {
    if (rules) rules->SetActive(true);
}

void FastRacing::OnBtnCloseRules() {
    if (rules) rules->SetActive(false);
}

void BigMonsterButton::Describe(Class<BigMonsterButton>& c) { c.Method("OnBtnClick", &BigMonsterButton::OnBtnClick); }

void BigMonsterButton::OnBtnClick() { NetSender::RequestMonsterIntro(); }

void RegisterActivityCommon() {
    Register<ActivityPushGiftModel, ActivityBtn, BtnLuckyStrike, FestivalCheckInBtn, FastRacing, BigMonsterButton>();
    RegisterActivityTips();
    RegisterPushGiftViews();
    NetCenter::Listen(Messages::game_push_gift_info, OnHandlePushGiftInfoMessage);
    NetCenter::Listen(Messages::game_get_push_gift_reward, OnHandleGetGiftMessage);
    NetCenter::Listen(Messages::game_push_notice_info, OnHandlePushNoticeInfo);
    // ProcessNotificationParam is static, so a plain function pointer is enough and no model
    // instance is bound.
    LobbyPopNotice::inst()->processNotificationParam = &ActivityPushGiftModel::ProcessNotificationParam;
}

}  // namespace Fish
