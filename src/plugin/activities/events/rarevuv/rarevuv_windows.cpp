/*
 * Runs two windows of the corsair activity, the level map and the daily treasure, from the shared
 * GameRarevuvData. Each window copies its remaining seconds from the data once on creation and
 * then counts its own copy down by frame time, so later changes to the data do not move a running
 * clock. The level rows read their prize and state once, when they start. The daily window is also
 * driven by events: a claim only sends a request, and the window changes when the matching event
 * comes back.
 */
#include "plugin/activities/events/rarevuv/rarevuv_windows.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/events/rarevuv/rarevuv_hunting_game.h"
#include "plugin/activities/events/rarevuv/rarevuv_main.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/util/utils.h"
#include "plugin/net/requests/corsair_requests.h"

namespace Fish {
namespace {

// 90000 s is 25 hours, so the clock form still covers the first hour past a full day: 89999 s
// reads "24 : 59 : 59", while 90000 s reads as 1 day.
constexpr int kDayFormFrom = 90000;
constexpr int kDaySeconds = 86400;

}  // namespace

void RarevuvLevel::Describe(Class<RarevuvLevel>& c) {
    c.Field("totalGainText", &RarevuvLevel::totalGainText)
        .Field("timeCounterText", &RarevuvLevel::timeCounterText)
        .RuntimeField("Timer", &RarevuvLevel::Timer)
        .RuntimeField("isTimeOver", &RarevuvLevel::isTimeOver)
        .Method("OnClickClose", &RarevuvLevel::OnClickClose);
}

// Pads to two digits for values from 0 up. A negative number would get its zero before the minus
// sign, which is why GetSecondTimeString clamps first.
std::string RarevuvLevel::NumToStr(int number) {
    return number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

std::string RarevuvLevel::GetSecondTimeString(int seconds) {
    // Integer division drops the started day, so 172799 s still shows 1 and 172800 s shows 2.
    if (seconds >= kDayFormFrom) return Format(Config::Str("{0}天"), seconds / kDaySeconds);
    seconds = std::max(seconds, 0);
    // For example, 3725 s gives 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01 : 02 : 05".
    return NumToStr(seconds / 3600) + " : " + NumToStr(seconds % 3600 / 60) + " : " + NumToStr(seconds % 60);
}

void RarevuvLevel::OnCreate() {
    totalGainText->text = Utils::GetGainNumberString(data->totalGain);
    Timer = static_cast<float>(data->leftSeconds);
    timeCounterText->text = GetSecondTimeString(static_cast<int>(Timer));
}

void RarevuvLevel::OnUpdate() {
    if (isTimeOver) return;
    // The end is noticed one update after the timer runs out, so the frame that crosses zero still
    // writes its clamped text before updates stop.
    if (Timer <= 0) {
        isTimeOver = true;
        return;
    }
    Timer -= FrameClock::Delta();
    timeCounterText->text = GetSecondTimeString(static_cast<int>(std::max(Timer, 0.0f)));
}

void RarevuvLevel::OnClickClose() {
    Audio::PlayEffect("window_hide");
    Destroy(GetNode());
}

void RarevuvLevelItem::Describe(Class<RarevuvLevelItem>& c) {
    c.Field("gainText", &RarevuvLevelItem::gainText)
        .Field("levelText", &RarevuvLevelItem::levelText)
        .Field("levelRewardText", &RarevuvLevelItem::levelRewardText)
        .Field("stateIcon", &RarevuvLevelItem::stateIcon)
        .Field("level", &RarevuvLevelItem::level)
        .OptionalField("levelNumber", &RarevuvLevelItem::levelNumber);
}

void RarevuvLevelItem::OnStart() { Init(); }

// Rows below the current mission are finished, the row equal to it can be entered, and later ones
// are locked. With mission 3, rows 1 and 2 are finished, 3 is enterable and 4 to 6 are locked.
void RarevuvLevelItem::Init() {
    levelText->text = std::to_string(level);
    levelRewardText->text = std::to_string(level);
    // A row beyond the prizes that the server sent shows none.
    const auto gain = data->LevelGain(level);
    if (!gain) Log::Warning("The corsair map sent no prize for level {0}", level);
    gainText->text = gain ? Utils::GetGainNumberString(*gain) : "";
    if (level < data->mission) {
        SetIcon(Finished);
        // Finished rows go behind their siblings, so the enterable row comes ahead of them. Rows
        // that start in level order with mission 3 end up as 3, 4, 5, 6, 1, 2.
        GetNode()->SetAsLastSibling();
    } else {
        SetIcon(level == data->mission ? Enterable : Locking);
    }
}

void RarevuvLevelItem::SetIcon(State state) {
    // The index in stateIcon is compared with the State value, so the list has to hold the locked,
    // enterable and finished icons in that order.
    for (size_t i = 0; i < stateIcon.size(); ++i) stateIcon[i]->SetActive(static_cast<int>(i) == state);
}

void RarevuvDailyReward::Describe(Class<RarevuvDailyReward>& c) {
    c.Field("dailyRewardSlider", &RarevuvDailyReward::dailyRewardSlider)
        .Field("dailyRewardtext", &RarevuvDailyReward::dailyRewardtext)
        .Field("totalCountText", &RarevuvDailyReward::totalCountText)
        .Field("itemIcon", &RarevuvDailyReward::itemIcon)
        .Field("getRewardImage", &RarevuvDailyReward::getRewardImage)
        .Field("tomorrowImage", &RarevuvDailyReward::tomorrowImage)
        .Field("goonChanllageImage", &RarevuvDailyReward::goonChanllageImage)
        .Field("timerText", &RarevuvDailyReward::timerText)
        .RuntimeField("timer", &RarevuvDailyReward::timer)
        .Method("OnClickGet", &RarevuvDailyReward::OnClickGet)
        .Method("OnClickClose", &RarevuvDailyReward::OnClickClose);
}

// The countdown and the reward icon are set here only; Refresh, which also serves later
// notifications, leaves both alone.
void RarevuvDailyReward::OnCreate() {
    Refresh();
    timer = data->dailyRewardLeftSeconds;
    timerText->text = RarevuvHuntingGame::SecondsText(static_cast<int>(std::max(timer, 0.0f)));
    itemIcon->sprite = GameRarevuvData::GetRewardIcon(data->dailyRewardItem);
}

void RarevuvDailyReward::OnEnable() {
    EventCenter::Listen(Events::EVT_RAREVUV_NOTIFY_DAILY_REWARD, {this, &RarevuvDailyReward::OnEventNotify});
    EventCenter::Listen(Events::EVT_RAREVUV_GET_DAILY_REWARD, {this, &RarevuvDailyReward::OnEventGet});
}

void RarevuvDailyReward::OnDisable() {
    // Ignore names the same object and method as the Listen in OnEnable; the two lists have to be
    // changed together.
    EventCenter::Ignore(Events::EVT_RAREVUV_NOTIFY_DAILY_REWARD, {this, &RarevuvDailyReward::OnEventNotify});
    EventCenter::Ignore(Events::EVT_RAREVUV_GET_DAILY_REWARD, {this, &RarevuvDailyReward::OnEventGet});
}

void RarevuvDailyReward::OnUpdate() {
    // Once the timer has run out the last text stays, which the clamp below has made the text for
    // zero seconds.
    if (timer <= 0) return;
    timer -= FrameClock::Delta();
    timerText->text = RarevuvHuntingGame::SecondsText(static_cast<int>(std::max(timer, 0.0f)));
}

void RarevuvDailyReward::Refresh() {
    dailyRewardSlider->fillAmount = DailyProgress(data->dailyRewardDayUseCount, data->dailyRewardTotalCount);
    dailyRewardtext->text = Format("{0}/{1}", data->dailyRewardDayUseCount, data->dailyRewardTotalCount);
    totalCountText->text = std::to_string(data->dailyRewardTotalCount);
    SetButton();
}

// Exactly one of the three nodes is shown. A claimed reward wins over the progress; otherwise the
// count decides, and reaching the total exactly is enough, so 5 of 5 offers the claim and 4 of 5
// asks to go on.
void RarevuvDailyReward::SetButton() {
    const bool reached = data->dailyRewardDayUseCount >= data->dailyRewardTotalCount;
    getRewardImage->SetActive(!data->alreadyGet && reached);
    tomorrowImage->SetActive(data->alreadyGet);
    goonChanllageImage->SetActive(!data->alreadyGet && !reached);
}

void RarevuvDailyReward::OnEventNotify() { Refresh(); }

void RarevuvDailyReward::OnClickGet() {
    Audio::PlayEffect("window_show");
    // The buttons stay as they are until OnEventGet runs, so a request without an answer leaves
    // the claim on offer.
    NetSender::RarevuvGetDailyReward();
}

void RarevuvDailyReward::OnEventGet() {
    const Ref<Node> panel = Asset::LoadPrefab(GetNode(), RarevuvMain::kBundle, "rarevuv_reward");
    panel->Get<RarevuvReward>()->InitItem(data->rewardItems);
    // The claimed state is set directly instead of through SetButton, so it does not depend on
    // alreadyGet having been updated by now.
    getRewardImage->SetActive(false);
    goonChanllageImage->SetActive(false);
    tomorrowImage->SetActive(true);
}

void RarevuvDailyReward::OnClickClose() {
    Audio::PlayEffect("window_hide");
    Destroy(GetNode());
}

}  // namespace Fish
