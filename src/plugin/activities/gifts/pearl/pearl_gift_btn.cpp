/*
 * Runs the pearl-collecting task on the game table, from pearls flying out of fish to the claimed
 * reward. Two copies of the task drive it: msgPearlGiftTaskInfo holds what the screen shows, and
 * fishCreatePearl holds the latest totals to catch up with. A drop flies to the button,
 * ShowAddAnim queues its "+n" and Fill moves the bar from the first copy towards the second. After
 * a claim, storeOpenReward holds this back until the reward popup closes, and then the next task
 * is animated. The game window follows the button through events, and PearlFlyEffect moves the
 * single pieces.
 */
#include "plugin/activities/gifts/pearl/pearl_gift_btn.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/assets/scenes.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/scene/running_routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plugin/activities/common/activity_tips.h"
#include "plugin/activities/gifts/pearl/pearl_gift_data.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/hall.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/drops/item_flights.h"
#include "plugin/effects/game_effect.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/items.h"
#include "plugin/net/requests/gift_requests.h"
#include "plugin/net/requests/pinball_requests.h"
#include "plugin/tutorial/free_guide/free_guide_mgr.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_activity_pearlgift";
// Both the step of the bar's filling and the delay with which PearlAddNum looks again for an
// active node.
constexpr float kTick = 0.02f;
constexpr float kHidePanelSeconds = 3;
constexpr float kOverBadgeSeconds = 5;
constexpr float kAddNumSeconds = 0.83f;
constexpr float kAddNumIdleSeconds = 1.2f;
constexpr int kOneDay = 86400;
constexpr int kMaxPearls = 5;
// At a full bar the window's glow is stretched to 0.52 of its unit width, whereas the button's
// glow reaches 1.
constexpr float kWindowGlowShare = 0.52f;
constexpr int kCurrencyIconScale = 130;
constexpr int kItemIconScale = 80;

PearlGiftData& Data() { return *PearlGiftData::inst(); }

template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component) component->GetNode()->SetActive(active);
}

/// A required count of 0 has an empty bar.
float Share(float current, float required) { return required > 0 ? std::clamp(current / required, 0.f, 1.f) : 0.f; }

// Fractions are cut off, so a bar halfway through a step at 7.9 of 20 still reads "7/20".
std::string Counts(float current, float required) {
    return Format("{0}/{1}", static_cast<int>(current), static_cast<int>(required));
}

// Only the glow's width follows the bar; its other scales are kept. Half a bar with a glow share
// of 0.52 gives a width scale of 0.26.
void SetBar(const Ref<Slider>& slider, const Ref<Node>& glow, float share, float glowShare = 1) {
    if (slider) slider->SetNormalizedValue(share);
    if (glow) {
        const Vec3 scale = glow->LocalScale();
        glow->SetLocalScale({share * glowShare, scale.y, scale.z});
    }
}

bool IsTableWindowOpen(const Ref<Node>& window) { return window && window->IsActiveInHierarchy(); }

}  // namespace

// Shows only the first item of the task, for the button and the window alike. Configured icon and
// texts come first, and the fixed replacements after them must stay later to take effect.
void ShowPearlReward(const Ref<Node>& icon, const Ref<Text>& count, const TaskInfo& task, bool countFromOne) {
    if (task.items.empty() || !icon) return;
    const MsgGrowUpRewardItemData& first = task.items.front();
    // The ticket has its own icon and texts, so the item table is not asked for them.
    const bool ticket = first.name == PearlGiftBtn::gzItemName;
    std::string sprite = ticket ? "icon_ballinko" : Config::GetItemIcon(first.name);
    std::string title, desc;
    if (ticket) {
        title = Config::Str("string_xingyuntanqiu");
        desc = Config::Str("string_xingyuntanqiumiaoshu");
    } else if (const Config::Row<Config::Item> item = Utils::GetItem(first.name)) {
        title = Config::Str(item->itemName);
        desc = Config::Str(item->itemDesc);
    }
    if (first.name == "item:13104") {
        sprite = "icon_fury_none";
        title = Config::Str("string_kuangbao");
    } else if (Config::GetItemId(first.name) == ItemId::kGold) {
        sprite = "icon_gold3";
    } else if (Config::GetItemId(first.name) == ItemId::kDiamond) {
        sprite = "icon_diamond3";
    }
    if (const Ref<Image> image = icon->Get<Image>()) image->sprite = Asset::LoadSprite("atlas_icon", sprite);
    if (count) {
        // The window passes true and shows a count of 1, but never a ticket's count. The button
        // passes false and shows counts from 2 up, tickets included.
        const bool shown = countFromOne ? first.count >= 1 && !ticket : first.count > 1;
        count->text = shown ? Utils::AbbrWan(first.count) : std::string();
    }
    // A tip inside the icon is preferred; failing that, one anywhere under the icon's parent is
    // filled.
    if (const Ref<ActivityTipsPointer> tip = icon->GetInChildren<ActivityTipsPointer>(Search::All)) {
        tip->title = title;
        tip->desc = desc;
    } else if (const Ref<Node> parent = icon->Parent()) {
        if (const Ref<ActivityTipsPointer> holder = parent->GetInChildren<ActivityTipsPointer>(Search::All)) {
            holder->title = title;
            holder->desc = desc;
        }
    }
}

void PearlAddNum::Describe(Class<PearlAddNum>& c) {
    c.Field("text", &PearlAddNum::text).Field("anim", &PearlAddNum::anim).Method("Clear", &PearlAddNum::Clear);
}

// Queues a "+n" to be played in turn. playing_ is raised before the routine starts and stays up
// until it ends, so further counts join the queue instead of starting a second player.
void PearlAddNum::AddNum(int count, Callback<> callback) {
    if (count < 1) {
        // A count below 1 wipes the text, and its callback is not called.
        if (text) text->text.clear();
        return;
    }
    queue_.push_back({count, std::move(callback)});
    if (playing_) return;
    playing_ = true;
    Schedule::After(kTick, {this, &PearlAddNum::StartWhenActive});
}

// Looks again every tick while the node is hidden. Queued counts wait meanwhile and are played
// once it shows.
void PearlAddNum::StartWhenActive() {
    if (!GetNode()->IsActiveInHierarchy()) return Schedule::After(kTick, {this, &PearlAddNum::StartWhenActive});
    StartRoutine(Play());
}

Routine PearlAddNum::Play() {
    for (;;) {
        while (!queue_.empty()) {
            if (anim) anim->SetEnabled(true);
            // The entry leaves the queue before its callback runs, so a Clear made meanwhile
            // cannot destroy the one in use.
            Entry entry = std::move(queue_.front());
            queue_.pop_front();
            if (text) text->text = Format("+{0}", entry.count);
            // Called as the number appears, not when its animation ends; for drops this is where
            // the bar settles on its total.
            entry.callback();
            if (anim) anim->Play("pearl_add_num");
            co_await Seconds(kAddNumSeconds);
        }
        // The last number stays visible during this pause. A count that arrives within it is
        // picked up by the same routine, so the text does not vanish in between.
        co_await Seconds(kAddNumIdleSeconds);
        if (queue_.empty()) break;
    }
    if (text) text->text.clear();
    if (anim) anim->SetEnabled(false);
    // Lowered last, after which the next AddNum starts a fresh routine.
    playing_ = false;
}

// Waiting callbacks are dropped with their counts, so the caller has to settle the bar itself. A
// running Play is not stopped; it finds the queue empty and ends on its own.
void PearlAddNum::Clear() {
    if (text) text->text.clear();
    queue_.clear();
}

void PearlGiftBtn::Describe(Class<PearlGiftBtn>& c) {
    c.Field("precentObj", &PearlGiftBtn::precentObj)
        .Field("activityOverObj", &PearlGiftBtn::activityOverObj)
        .Field("showAddNumText", &PearlGiftBtn::showAddNumText)
        .Field("showPrecent", &PearlGiftBtn::showPrecent)
        .Field("_slider", &PearlGiftBtn::_slider)
        .OptionalField("sliderEffect", &PearlGiftBtn::sliderEffect)
        .Field("countDownText", &PearlGiftBtn::countDownText)
        .Field("sliderAddnumEffect", &PearlGiftBtn::sliderAddnumEffect)
        .Field("duration", &PearlGiftBtn::duration)
        .RuntimeField("storeOpenReward", &PearlGiftBtn::storeOpenReward)
        .RuntimeField("storeTime", &PearlGiftBtn::storeTime)
        .Method("OnBtnPearlGift", &PearlGiftBtn::OnBtnPearlGift)
        .Method("OnBtnGetCurrentReward", &PearlGiftBtn::OnBtnGetCurrentReward)
        .Method("NormalFishDrop", &PearlGiftBtn::NormalFishDrop)
        .Method("BossDrop", &PearlGiftBtn::BossDrop);
}

void PearlGiftBtn::OnEnable() {
    // Outside the game scene the button takes no part in the task: nothing is listened to, and
    // hasListen stays as it was.
    if (Scenes::Current() != "game") return SetActive(precentObj, false);
    // The layout is mirrored by the button's side: the panel sits at +150 on the left and at -150
    // on the right.
    const bool left = PearlGiftData::isLeft;
    GetNode()->SetLocalPosition({left ? 0.f : -40.f, 0, 0});
    if (precentObj) precentObj->SetLocalPosition({left ? 150.f : -150.f, -4, 0});
    if (activityOverObj) {
        if (const Ref<Node> bg = activityOverObj->Find("img_bg")) bg->SetLocalPosition({left ? 132.f : -132.f, -4, 0});
    }
    HideOver();
    SetActive(precentObj, false);
    hasListen = true;
    EventCenter::Listen(Events::ZHENZHU_CREATE, {this, &PearlGiftBtn::CreateZhenzhu});
    EventCenter::Listen(Events::ZHENZHU_FINISH_TASK, {this, &PearlGiftBtn::FinishZhenzhuTask});
    EventCenter::Listen(Events::ZHENZHU_ENTER_FINISH_TASK, {this, &PearlGiftBtn::ShowAddAnim});
    EventCenter::Listen(Events::LOTTERY_REWARD_ANI_FINISH, {this, &PearlGiftBtn::CheckContinueSetNum});
    EventCenter::Listen(Events::ZHENZHU_UPDATE_TASK, {this, &PearlGiftBtn::RefrushPrecentUI});
    // Updates that came before the listeners were in place are caught up by drawing the stored
    // task.
    RefrushPrecentUI();
}

void PearlGiftBtn::OnDisable() {
    HideOver();
    // Listeners are removed only if OnEnable added them, and the exchange keeps a second call from
    // repeating it.
    if (!std::exchange(hasListen, false)) return;
    EventCenter::Ignore(Events::ZHENZHU_CREATE, {this, &PearlGiftBtn::CreateZhenzhu});
    EventCenter::Ignore(Events::ZHENZHU_FINISH_TASK, {this, &PearlGiftBtn::FinishZhenzhuTask});
    EventCenter::Ignore(Events::ZHENZHU_ENTER_FINISH_TASK, {this, &PearlGiftBtn::ShowAddAnim});
    EventCenter::Ignore(Events::LOTTERY_REWARD_ANI_FINISH, {this, &PearlGiftBtn::CheckContinueSetNum});
    EventCenter::Ignore(Events::ZHENZHU_UPDATE_TASK, {this, &PearlGiftBtn::RefrushPrecentUI});
}

// The first time the pearl gift unlocks on the newcomers' table, its icon flies into the button.
void PearlGiftBtn::OnStart() {
    if (!FreeGuideMgr::inst()->RemoveAndCheckFirstUnlock("DockFreePearlGift")) return;
    const Ref<Image> image = Get<Image>();
    const Ref<Button> button = Get<Button>();
    // The button's own picture stays hidden and cannot be pressed while the flying icon is on its
    // way.
    if (image) image->SetEnabled(false);
    if (button) button->interactable = false;
    if (const auto collect = Asset::LoadPrefab<GameEffectItemCollect>(GetNode(), "ui_effect", "item_collect")) {
        collect->SrcBundle = collect->DstBundle = "effect";
        collect->SrcPrefab = "ui_unlock_pearl00";
        collect->DstPrefab = "ui_unlock_pearl01";
        collect->SrcPoint = collect->GetBeginPosition().xy();
        collect->DstPoint = GetNode()->WorldPosition().xy();
        collect->Play();
    }
    // A timer, not the end of the flight, brings the button back, so it returns even if the
    // flight's prefab did not load.
    Schedule::After(kOverBadgeSeconds, {this, [this, image, button] {
                                            if (image) image->SetEnabled(true);
                                            if (button) button->interactable = true;
                                            RefrushPrecentUI();
                                        }});
}

void PearlGiftBtn::OnBtnPearlGift() {
    BI::ReportBiJustOnce(BIEvents::CLICK_PEARL_ICON);
    if (!Game::playing) {
        // Away from the table the window's resources are synchronised first, and it opens only if
        // that succeeded.
        Res::SyncGroups({},
                        {this,
                         [](bool ok) {
                             if (ok) UIPopup::Load(kBundle, "activity_pearlgift", false);
                         }},
                        {"activity"});
        return;
    }
    // An expired task ends the activity instead of opening a window. With no task stored yet, the
    // window still opens.
    if (Data().msgPearlGiftTaskInfo && Data().CountdownSec() < 1) {
        HideOver();
        if (game_pearlActivity) Destroy(game_pearlActivity);
        return EventCenter::Trigger(Events::ZHENZHU_ACTIVITY_OVER);
    }
    // The reference is kept so that the bar's events are sent only while the window shows, and so
    // that expiry can close it.
    game_pearlActivity = UIPopup::Load(kBundle, "activity_pearlgift_game", false);
}

// Redraws the shown task and restarts its timers. A full bar keeps the panel open with its frame
// lit; otherwise the panel closes after three seconds.
void PearlGiftBtn::RefrushPrecentUI() {
    const auto& task = Data().msgPearlGiftTaskInfo;
    if (!task) return;
    ProgressUISet();
    const TaskInfo& info = task->taskInfo;
    // A requirement of 0 does not count as full, or a task without a goal would look claimable.
    const bool full = info.require_peal_count > 0 && info.current_peal_count >= info.require_peal_count;
    // Stopped in both cases, since a closing timer from an earlier refresh would otherwise hide
    // the panel that a full bar has just opened.
    if (hide_) hide_->Stop();
    if (full) {
        SetActive(precentObj, true);
        SetActive(GetNode()->Find("progress_bg/img_icon_bg/jinkuang"), true);
    } else {
        hide_ = StartRoutine(HidePanelLater());
    }
    // Two countdowns at once would each lower the shared time, and it would run at double speed.
    if (countDown_) countDown_->Stop();
    countDown_ = StartRoutine(CountDown());
}

Routine PearlGiftBtn::HidePanelLater() {
    co_await Seconds(kHidePanelSeconds);
    SetActive(precentObj, false);
}

void PearlGiftBtn::DrawBar(float current, float required) {
    // The glow is optional in the prefab; when absent it is looked up under the slider once and
    // then remembered.
    if (!sliderEffect && _slider) sliderEffect = _slider->GetNode()->Find("Fill Area/Fill/btnPearlGift_jdt01");
    SetBar(_slider, sliderEffect, Share(current, required));
    if (showPrecent) showPrecent->text = Counts(current, required);
}

void PearlGiftBtn::ProgressUISet() {
    const auto& task = Data().msgPearlGiftTaskInfo;
    if (!task) return;
    const TaskInfo& info = task->taskInfo;
    DrawBar(info.current_peal_count, info.require_peal_count);
    if (IsTableWindowOpen(game_pearlActivity)) {
        EventCenter::Trigger(Events::ZHENZHU_UPDATE_SLIDER, static_cast<int>(info.current_peal_count));
    }
    const Ref<Node> icon = GetNode()->Find("progress_bg/icon");
    ShowPearlReward(icon, icon ? icon->Find("txt_num")->Get<Text>() : Ref<Text>(), info, false);
}

// Lowers the time stored in the shared task, which the window copies whenever it redraws. The loop
// ends when the task is gone or its time is up.
Routine PearlGiftBtn::CountDown() {
    for (;;) {
        const auto& task = Data().msgPearlGiftTaskInfo;
        if (!task) co_return;
        const int left = task->countdown_sec;
        // The stored time moves ahead of the text: with 10 stored, 10 is shown and 9 is kept for
        // the next pass.
        task->countdown_sec = left - 1;
        storeTime = left;
        if (left < 1) {
            // At the end the panel gives way to the badge for five seconds, and only then are the
            // window closed and the end of the activity announced.
            SetActive(precentObj, false);
            ShowOver();
            co_await Seconds(kOverBadgeSeconds);
            HideOver();
            if (game_pearlActivity) Destroy(game_pearlActivity);
            EventCenter::Trigger(Events::ZHENZHU_ACTIVITY_OVER);
            co_return;
        }
        if (countDownText) {
            // The text appears only in the last day: 86400 seconds show it, 86401 hide it.
            countDownText->GetNode()->SetActive(left <= kOneDay);
            countDownText->text = Utils::FormatCountdown(left);
        }
        co_await Seconds(1);
    }
}

void PearlGiftBtn::ShowOver() { SetActive(activityOverObj, true); }

void PearlGiftBtn::HideOver() { SetActive(activityOverObj, false); }

void PearlGiftBtn::CreateZhenzhu() {
    const auto& drop = Data().fishCreatePearl;
    if (!drop) return;
    // Without a game view the pearls start from the origin, as they do for BossDrop.
    const Vec2 start = GameView::inst ? GameView::inst->GetFishPosUI(drop->fish_id) : Vec2();
    NormalFishDrop(start, drop->drop_num);
}

void PearlGiftBtn::BossDrop() {
    if (const auto& drop = Data().fishCreatePearl) NormalFishDrop({}, drop->drop_num);
}

// Sends pearls from a place to the button and adds the count when they land. The count is cut to a
// whole number, so anything below 1 ends without a flight.
void PearlGiftBtn::NormalFishDrop(Vec2 from, float dropCount) {
    if (Hall::pearl_res == "peal") Audio::PlayEffect("activity_pearlgift_drop_pearl");
    const Rect rect = GetNode()->LocalRect();
    // The lower corner plus half the size gives the middle of the button wherever its pivot lies.
    const Vec2 target = Position::Screen2UI(Canvas::LocalToScreen(GetNode(), rect.Min() + rect.Size() * 0.5f));
    const int count = static_cast<int>(dropCount);
    if (count < 1) return;
    // Only the number of flying pearls is capped: a drop of 12 sends 5 pearls but still adds 12.
    const int pearls = std::min(std::max(count, 1), kMaxPearls);
    // With no effect layer to fly in, the count is added straight away.
    if (!GameEffect::inst) return ShowAddAnim(count);
    GameEffect::inst->PearlFly(from, target, {this, [this, count] { ShowAddAnim(count); }}, pearls);
}

// Moves the bar from the shown total to the latest one. A drop brings its count and shows "+n";
// without a count, or with 0, the queue is cleared and the total is settled at once.
void PearlGiftBtn::ShowAddAnim(std::optional<int> count) {
    // While a claimed reward is on show the bar waits. The latest total stays in fishCreatePearl,
    // and CheckContinueSetNum catches up later.
    if (storeOpenReward) return;
    const auto& shown = Data().msgPearlGiftTaskInfo;
    const auto& drop = Data().fishCreatePearl;
    if (!shown || !drop) return;
    // Both ends are read before StopFill below can overwrite the shown total, so the filling still
    // starts at the old value.
    to = drop->taskInfo.current_peal_count;
    from = shown->taskInfo.current_peal_count;
    ProgressUISet();
    if (count && *count != 0) {
        if (showAddNumText) {
            // The target is copied because a later drop can change the member before this entry's
            // turn comes.
            const float target = to;
            showAddNumText->AddNum(*count, {this, [this, target] { StopFill(target); }});
        }
    } else {
        if (showAddNumText) showAddNumText->Clear();
        StopFill(to);
    }
    // With nothing to gain there is no filling, for instance when the next task starts at 0.
    if (to - from <= 0) return;
    SetActive(precentObj, true);
    // The way is divided by the number of ticks: going from 10 to 20 with a duration of 1 takes 50
    // ticks of 0.2 each.
    detalAdd = (to - from) / (duration / kTick);
    storeAdd = from;
    SetActive(sliderAddnumEffect, false);
    SetActive(sliderAddnumEffect, true);
    if (fill_) fill_->Stop();
    fill_ = StartRoutine(Fill());
}

// Moves the drawn value one step per tick and leaves the stored count alone on the way. The task
// is fetched again after each wait because it may have been replaced or removed.
Routine PearlGiftBtn::Fill() {
    for (;;) {
        co_await Seconds(kTick);
        const auto& shown = Data().msgPearlGiftTaskInfo;
        if (!shown) co_return;
        TaskInfo& info = shown->taskInfo;
        const float required = info.require_peal_count;
        const bool windowOpen = IsTableWindowOpen(game_pearlActivity);
        storeAdd += detalAdd;
        if (to > storeAdd) {
            DrawBar(storeAdd, required);
            if (windowOpen) EventCenter::Trigger(Events::ZHENZHU_UPDATE_SLIDER, static_cast<int>(storeAdd));
            continue;
        }
        // A total beyond the goal is drawn as exactly full: 23 of 20 shows "20/20".
        if (required > 0 && to >= required) {
            DrawBar(required, required);
            if (windowOpen) EventCenter::Trigger(Events::ZHENZHU_UPDATE_SLIDER, static_cast<int>(required));
        } else {
            // Storing the total makes the next drop's filling begin where this one ended.
            info.current_peal_count = to;
            DrawBar(to, required);
            if (windowOpen) EventCenter::Trigger(Events::ZHENZHU_UPDATE_SLIDER, static_cast<int>(storeAdd));
        }
        co_return;
    }
}

// Ends the filling on a given total. The value is stored before the refresh, because the refresh
// draws from it and decides from it whether the bar is full.
void PearlGiftBtn::StopFill(float value) {
    if (fill_) fill_->Stop();
    if (const auto& shown = Data().msgPearlGiftTaskInfo) shown->taskInfo.current_peal_count = value;
    RefrushPrecentUI();
}

// The server decides whether the task is complete.
void PearlGiftBtn::OnBtnGetCurrentReward() {
    const auto& task = Data().msgPearlGiftTaskInfo;
    if (!task) return;
    NetSender::FinishPearlTask("game", "peal_present_reward", task->taskInfo.task_id);
    // The frame goes dark with the press, without waiting for the reply. A later refresh lights it
    // again if the bar is still full.
    SetActive(GetNode()->Find("progress_bg/img_icon_bg/jinkuang"), false);
}

// Handles the reply to a claim, of which only the first reward is presented. A failed or empty
// reply leaves the task as it was.
void PearlGiftBtn::FinishZhenzhuTask() {
    const auto& reply = Data().msgPearlPresentReward;
    if (!reply || !reply->success || reply->rewards.empty()) return;
    const MsgGrowUpRewardItemData& reward = reply->rewards.front();
    if (reward.name == gzItemName) {
        // The pinball ticket changes the pinball's state, and has no popup to wait for.
        NetSender::SendBallInkoHeatProInfo(false);
        // The new task must be stored before the animation, which reads both copies.
        UpdatePearlData();
        ShowAddAnim(std::nullopt);
        return;
    }
    const MsgGiftItem item(Config::GetItemId(reward.name), reward.count);
    HandlerPlayerProperty::inst()->HoldUntilCredited({item});  // The server's next balance holds the reward already.
    if (const Ref<Node> popup = UIPopup::Load("ui_common", "reward_5", false)) {
        if (const Ref<GameRewardView> view = popup->Get<GameRewardView>()) {
            // The fireworks go under the popup's background if it has one, otherwise under the
            // popup itself.
            Asset::LoadPrefab(view->bg ? view->bg : popup, "ui_effect", "gxhd_eff_yanhua");
            view->ShowReward({item}, std::nullopt, false);
        }
    }
    Audio::StopEffect("reward");
    Audio::PlayEffect("get_reward_firework");
    // Holds back the bar until the popup's closing event. The next task is stored right away but
    // not animated yet.
    storeOpenReward = true;
    UpdatePearlData();
}

// Puts the next task into both copies with different counts: the shown one starts at 0 and the
// latest keeps the server's count. If 3 pearls carry over, the following ShowAddAnim fills from 0
// to 3.
void PearlGiftBtn::UpdatePearlData() {
    PearlGiftData& data = Data();
    const auto& reply = data.msgPearlPresentReward;
    if (!reply || !reply->task_info) return;
    const TaskInfo& next = *reply->task_info;
    // Copies the goal, id and items but not the count, which differs between the two copies and is
    // set below. An existing countdown is kept as well.
    const auto take = [&next](TaskInfo& task) {
        task.require_peal_count = next.require_peal_count;
        task.task_id = next.task_id;
        task.items = next.items;
    };
    if (!data.msgPearlGiftTaskInfo) {
        data.msgPearlGiftTaskInfo = std::make_shared<MsgPearlGiftTaskInfo>(next, reply->countdown_sec, 0);
    }
    take(data.msgPearlGiftTaskInfo->taskInfo);
    if (data.fishCreatePearl) {
        take(data.fishCreatePearl->taskInfo);
    } else {
        data.fishCreatePearl = std::make_shared<MsgPearlGiftTaskInfo>(next, reply->countdown_sec, 0);
    }
    data.msgPearlGiftTaskInfo->taskInfo.current_peal_count = 0;
    data.fishCreatePearl->taskInfo.current_peal_count = next.current_peal_count;
    // Carried-over pearls are no new drop, and a count of 0 keeps the drop methods from flying
    // them.
    data.fishCreatePearl->drop_num = 0;
}

void PearlGiftBtn::CheckContinueSetNum() {
    PearlGiftData& data = Data();
    // The closing event can come from other reward popups, so only a claim made here continues.
    if (!data.msgPearlGiftTaskInfo || !data.fishCreatePearl || !storeOpenReward) return;
    // Must be lowered before ShowAddAnim, which returns at once while it is up.
    storeOpenReward = false;
    FlyNextReward();
    ShowAddAnim(std::nullopt);
}

// Flies the next task's reward from the origin to the button. It relies on its caller having
// checked fishCreatePearl, and tickets have no flight.
void PearlGiftBtn::FlyNextReward() {
    const TaskInfo& next = Data().fishCreatePearl->taskInfo;
    if (next.items.empty() || next.items.front().name == gzItemName || !GameEffect::inst) return;
    const auto flight = Asset::LoadPrefab<GameEffectItemFly>(GameEffect::inst->GetNode(), "effect", "item_fly");
    if (!flight) return;
    const Rect rect = GetNode()->LocalRect();
    flight->ptFrom = {};
    flight->ptTo = Position::Screen2UI(Canvas::LocalToScreen(GetNode(), rect.Min() + rect.Size() * 0.5f));
    flight->itemId = Config::GetItemId(next.items.front().name);
    flight->itemCount = next.items.front().count;
    // Three consecutive ids starting at gold count as currency and use the larger icon scale, 130
    // instead of 80.
    const bool currency = flight->itemId >= ItemId::kGold && flight->itemId <= ItemId::kGold + 2;
    if (flight->_renderer) {
        flight->_renderer->GetNode()->SetLocalScale(Vec3::All(currency ? kCurrencyIconScale : kItemIconScale));
    }
}

void ActivityPearlGiftBoxGame::Describe(Class<ActivityPearlGiftBoxGame>& c) {
    c.Base<WindowBase>()
        .Field("slider", &ActivityPearlGiftBoxGame::slider)
        .Field("glow", &ActivityPearlGiftBoxGame::glow)
        .Field("icon", &ActivityPearlGiftBoxGame::icon)
        .Field("progress", &ActivityPearlGiftBoxGame::progress)
        .Field("iconCount", &ActivityPearlGiftBoxGame::iconCount)
        .Field("timeText", &ActivityPearlGiftBoxGame::timeText)
        .Method("OnCloseFunc", &ActivityPearlGiftBoxGame::OnCloseFunc);
}

void ActivityPearlGiftBoxGame::OnEnable() {
    RefreshUI();
    EventCenter::Listen(Events::ZHENZHU_UPDATE_TASK, {this, &ActivityPearlGiftBoxGame::RefreshUI});
    EventCenter::Listen(Events::ZHENZHU_UPDATE_SLIDER, {this, &ActivityPearlGiftBoxGame::UpdateSlider});
}

void ActivityPearlGiftBoxGame::OnDisable() {
    EventCenter::Ignore(Events::ZHENZHU_UPDATE_TASK, {this, &ActivityPearlGiftBoxGame::RefreshUI});
    EventCenter::Ignore(Events::ZHENZHU_UPDATE_SLIDER, {this, &ActivityPearlGiftBoxGame::UpdateSlider});
}

// Draws the stored task and copies its remaining time, so the window's clock counts its own value
// and leaves the shared one to the button.
void ActivityPearlGiftBoxGame::RefreshUI() {
    const auto& task = Data().msgPearlGiftTaskInfo;
    if (!task) return;
    const TaskInfo& info = task->taskInfo;
    SetBar(slider, glow, Share(info.current_peal_count, info.require_peal_count), kWindowGlowShare);
    if (progress) progress->text = Counts(info.current_peal_count, info.require_peal_count);
    ShowPearlReward(icon, iconCount, info, true);
    remainSeconds = task->countdown_sec;
    // Redraws can follow one another, and a second loop would make the time run twice as fast.
    if (countDown_) countDown_->Stop();
    countDown_ = StartRoutine(CountDown());
}

Routine ActivityPearlGiftBoxGame::CountDown() {
    for (;;) {
        // At 0 the loop idles with the last text; closing the window at the end is done by the
        // button's countdown.
        if (remainSeconds > 0) {
            --remainSeconds;
            if (timeText) {
                // Under a day, the days are left out rather than shown as none.
                const int days = remainSeconds / kOneDay, rest = remainSeconds % kOneDay;
                // The seconds are split into days, hours, minutes and seconds: 90061 gives 1 day
                // and 1:01:01, while 3661 takes the shorter form.
                timeText->text =
                    days > 0
                        ? Format(Config::Str("string_shengyushijiang3"), days, rest / 3600, rest / 60 % 60, rest % 60)
                        : Format(Config::Str("剩余时间:{0:D2}:{1:D2}:{2:D2}"), rest / 3600, rest / 60 % 60, rest % 60);
            }
        }
        co_await Seconds(1);
    }
}

// Follows the button's filling by drawing the count from the event against the stored goal; the
// stored count is not changed.
void ActivityPearlGiftBoxGame::UpdateSlider(int count) {
    const auto& task = Data().msgPearlGiftTaskInfo;
    if (!task) return;
    const float required = task->taskInfo.require_peal_count;
    if (progress) progress->text = Counts(static_cast<float>(count), required);
    SetBar(slider, glow, Share(static_cast<float>(count), required), kWindowGlowShare);
}

void ActivityPearlGiftBoxGame::OnCloseFunc() { CloseWindow(); }

void ActivityPearlGiftBox::Describe(Class<ActivityPearlGiftBox>& c) { c.Base<WindowBase>(); }

void PearlFlyEffect::Describe(Class<PearlFlyEffect>& c) {
    c.RuntimeField("ptFrom", &PearlFlyEffect::ptFrom)
        .RuntimeField("ptTo", &PearlFlyEffect::ptTo)
        .Method("DropCrystal", &PearlFlyEffect::DropCrystal);
}

void PearlFlyEffect::OnStart() {
    // If DropCrystal was called before the start, it has already given the node its own path, and
    // this one would interfere.
    if (dropping_) return;
    const Ref<Node>& node = GetNode();
    node->SetLocalPosition(ptFrom);
    // The time grows slowly with distance: 99 units take about 0.57 seconds and 999 about 0.86.
    // Adding 1 keeps the logarithm defined at zero distance, where it gives 0.
    const float seconds = std::log10((ptTo - ptFrom).Length() + 1) / 3.5f;
    // Rests two seconds, then moves and shrinks at the same time. actionFinish is called before
    // the node removes itself, since nothing would be left to call it afterwards.
    RunAction(node, GAction::Sequence(GAction::DelayTime(2),
                                      GAction::Spawn(GAction::MoveTo(seconds, ptTo)->Ease(EaseType::QuadIn),
                                                     GAction::ScaleTo(seconds, 0.5f, 0.5f, 1)),
                                      GAction::CallFunc({this, [this] { actionFinish(); }}), GAction::RemoveSelf()));
}

// The other way to fly: pop up near the start, hop aside, rest, and then go to the destination. It
// does not call actionFinish.
void PearlFlyEffect::DropCrystal(Vec2 from, Vec2 destination) {
    dropping_ = true;
    const Ref<Node>& node = GetNode();
    const float s = Random::Range(-1000, 1001) / 1000.f, t = Random::Range(0, 1001) / 1000.f;
    const auto keep = [](Vec2 point) {
        // Keeps the landing places away from the edges: an x of 40 becomes 150. The UI has to be
        // at least 300 wide and 250 high, because clamp needs its lower bound not to exceed the
        // upper.
        return Vec2{std::clamp(point.x, 150.f, Position::uiWidth - 150),
                    std::clamp(point.y, 150.f, Position::uiHeight - 100)};
    };
    const Vec2 a = keep(from + Vec2{100 * s, 100 * t});
    // The second hop continues in the direction of the first but shorter: s of 0.5 and t of 1 move
    // by (50, 100) and then by (20, 20), before clamping.
    const Vec2 b = keep(a + Vec2{40 * s, 20 * t});
    node->SetLocalPosition(from);
    node->SetActive(false);
    // Growing takes 0.32 seconds and hopping 0.35, side by side, so the longer one sets the pace.
    // With the waits and the final flight the piece lasts about 3.65 seconds.
    RunAction(node, GAction::Sequence(
                        GAction::DelayTime(0.5f), GAction::Show(),
                        GAction::Spawn(
                            GAction::Sequence(GAction::ScaleTo(0.1f, 0.6f, 0.6f, 1),
                                              GAction::ScaleTo(0.12f, 1.2f, 1.2f, 1), GAction::ScaleTo(0.1f, 1, 1, 1)),
                            GAction::Sequence(GAction::MoveTo(0.25f, a), GAction::MoveTo(0.1f, b))),
                        GAction::DelayTime(2.5f),
                        GAction::Spawn(GAction::ScaleTo(0.3f, 0.5f, 0.5f, 1), GAction::MoveTo(0.3f, destination)),
                        GAction::RemoveSelf()));
}

}  // namespace Fish
