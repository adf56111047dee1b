/*
 * Runs the newcomer's task pane, the draw window with its result and rules popups, the button that
 * opens that window, and the fire hints of the first battle. The task and draw views redraw from
 * the shared NewbieTaskModel and NewbieReward when an event tells them to, and those that listen
 * in OnEnable drop the same handlers in OnDisable. In the draw window the lottery event starts a
 * roll: Step lights a card, Decide goes on or stops, and EndRoll leads through ShowResult to the
 * result popup. The window and its button both count down to an end time taken from the model and
 * write the seconds left back to it. PlayerGuide times its hints in OnUpdate and takes them down
 * on the player's touches, shots, aiming skills and opened panels.
 */
#include "plugin/tutorial/newbie/views/newbie_views.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/drops/item_flights.h"
#include "plugin/effects/payout/gain_displays.h"
#include "plugin/hud/docks/dock.h"
#include "plugin/hud/lottery/draw/lottery_views.h"
#include "plugin/net/requests/gift_requests.h"
#include "plugin/tutorial/free_guide/free_guide_hint_mgr.h"
#include "plugin/tutorial/free_guide/free_guide_mgr.h"
#include "plugin/tutorial/newbie/views/newbie_titles.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_newbie_reward";
constexpr const char* kIconAtlas = "atlas_icon";
constexpr const char* kTaskAtlas = "atlas_newbie_task";
// Refresh compares these two with the raw task name, before Config::Str turns it into display
// text, so they must stay equal to the names as the model holds them.
constexpr const char* kUseLock = "使用锁定";
constexpr const char* kUseFreeze = "使用冰冻";
constexpr float kSlideSeconds = 0.5f;
constexpr float kGlowSeconds = 0.2f;
// The glow's local x is the fill times this: a fill of 0.5 puts it at 52. It has to follow the
// bar's drawn width.
constexpr float kGlowTravel = 104;
// The same for the draw button's bar, where a fill of 0.5 gives an x of 77.
constexpr float kDrawBarTravel = 154;
constexpr float kHintDelay = 4;
constexpr float kRewardHintDelay = 5;
constexpr float kRefreshAfterReward = 1.5f;
constexpr float kHintScale = 0.6f;
constexpr float kSkillHintAngle = -63;
constexpr float kTaskHintAngle = -200;
constexpr std::string_view kBannerRibbon = "ribbon";
constexpr int kBannerRows = 3;
constexpr float kBannerRowStep = 80;  ///< A ribbon's height and a gap.
constexpr Vec2 kPaneDrop{-300, 150};
// An index, not a count: the light runs over cards 0 to 4 and then wraps.
constexpr int kLastCard = 4;
constexpr int kRollStagesBeforeStop = 2;
constexpr int64_t kDay = 86400;

// Whole up to 99999, as a goal of tens of thousands of gold reads best.
std::string AbbrCount(float value) { return Utils::AbbrWanGreatThan10000(static_cast<int64_t>(value)); }

// A task's own picture keeps its native size unless that overflows `box`, where it is shrunk to fit.
void SetIcon(const Ref<Image>& image, const std::string& name, float otherScale, Vec2 box) {
    // Names with this prefix come from the icon atlas and get a fixed scale; `box` plays no part
    // for them.
    if (name.rfind("icon_", 0) == 0) {
        image->sprite = Asset::LoadSprite(kIconAtlas, name);
        image->SetNativeSize();
        const float scale = name == "icon_gold" ? 0.4f : otherScale;
        image->GetNode()->SetLocalScale({scale, scale, 1});
    } else {
        image->sprite = Asset::LoadSprite(kTaskAtlas, name);
        image->SetNativeSize();
        // Read after SetNativeSize, since before it the node still has the size of the previous
        // picture.
        const Vec2 native = image->GetNode()->Size();
        float scale = 1;
        // A side of zero would mean a division by zero or a picture scaled away, so the scale
        // stays 1 then. Otherwise the tighter side decides for both axes: a 200 by 100 picture in
        // a 100 by 100 box gets min(1, 0.5, 1) = 0.5, while a 50 by 50 one stays at 1 and is not
        // blown up.
        if (native.x > 0 && native.y > 0 && box.x > 0 && box.y > 0)
            scale = std::min({1.0f, box.x / native.x, box.y / native.y});
        image->GetNode()->SetLocalScale({scale, scale, 1});
    }
}

/// Moves the glow at the end of a fill to where the fill ends, and hides it there.
void RunGlow(const Ref<Node>& glow, float fill) {
    if (!glow) return;
    // Without this, a refresh within the glow's 0.2 seconds would leave the earlier move and hide
    // running against the new ones.
    StopAllActions(glow);
    RunAction(glow, GAction::Sequence(GAction::Show(), GAction::MoveTo(kGlowSeconds, {fill * kGlowTravel, 3, 0}),
                                      GAction::Hide()));
}

// Null while there is no dock manager or no node of that name; the hint methods test for it and
// then show nothing.
Ref<Node> DockAnchor(const char* name) {
    return DockManager::inst ? DockManager::inst->GetNode()->FindDescendant(name) : nullptr;
}

}  // namespace

// The free task pane

void NewbieTaskTitleFree::Describe(Class<NewbieTaskTitleFree>& c) {
    c.Field("Root", &NewbieTaskTitleFree::Root)
        .Field("TaskName", &NewbieTaskTitleFree::TaskName)
        .Field("TaskIcon", &NewbieTaskTitleFree::TaskIcon)
        .Field("RewardIcon", &NewbieTaskTitleFree::RewardIcon)
        .Field("ProgressImage", &NewbieTaskTitleFree::ProgressImage)
        .Field("RewardNumber", &NewbieTaskTitleFree::RewardNumber)
        .Field("ProgressNumber", &NewbieTaskTitleFree::ProgressNumber)
        .Field("FrameEffectObj", &NewbieTaskTitleFree::FrameEffectObj)
        .Field("ProgressEffectObj", &NewbieTaskTitleFree::ProgressEffectObj)
        .Field("CompleteFlagObj", &NewbieTaskTitleFree::CompleteFlagObj)
        .Field("CompleteTipsObj", &NewbieTaskTitleFree::CompleteTipsObj)
        .Field("CompleteEffectObj", &NewbieTaskTitleFree::CompleteEffectObj)
        .Field("TaskStartObj", &NewbieTaskTitleFree::TaskStartObj)
        .Field("GetRewardButton", &NewbieTaskTitleFree::GetRewardButton)
        .Field("IconImg", &NewbieTaskTitleFree::IconImg)
        .RuntimeField("_isTaskPaneVisible", &NewbieTaskTitleFree::_isTaskPaneVisible)
        .RuntimeField("_isPlayingTaskStart", &NewbieTaskTitleFree::_isPlayingTaskStart)
        .Method("OnBtnGetReward", &NewbieTaskTitleFree::OnBtnGetReward)
        .Method("OnBtnIcon", &NewbieTaskTitleFree::OnBtnIcon);
}

void NewbieTaskTitleFree::OnCreate() {
    _model = NewbieTaskModel::inst();
    // Taken before the first SetIcon, whose SetNativeSize overwrites the node's size. Read later,
    // it would make each picture fit the size of the one before it instead of the template's
    // frame.
    _goalBox = TaskIcon->GetNode()->Size();
}

void NewbieTaskTitleFree::OnEnable() {
    EventCenter::Listen(Events::EVT_NEWBIE_TASK_SYNC, {this, &NewbieTaskTitleFree::OnSync});
    EventCenter::Listen(Events::EVT_NEWBIE_TASK_REWARD_GETED, {this, &NewbieTaskTitleFree::OnRewardGot});
    EventCenter::Listen(Events::SET_LOCK_STAT, {this, &NewbieTaskTitleFree::OnLockStat});
    EventCenter::Listen(Events::EVT_FREEZE, {this, &NewbieTaskTitleFree::OnFreeze});
    EventCenter::Listen(Events::EVT_SHOW_MID_TIPS, {this, &NewbieTaskTitleFree::OnTaskStart});
}

// Has to name the same handlers as OnEnable: an event added there and left out here would still
// reach a disabled pane.
void NewbieTaskTitleFree::OnDisable() {
    EventCenter::Ignore(Events::EVT_NEWBIE_TASK_SYNC, {this, &NewbieTaskTitleFree::OnSync});
    EventCenter::Ignore(Events::EVT_NEWBIE_TASK_REWARD_GETED, {this, &NewbieTaskTitleFree::OnRewardGot});
    EventCenter::Ignore(Events::SET_LOCK_STAT, {this, &NewbieTaskTitleFree::OnLockStat});
    EventCenter::Ignore(Events::EVT_FREEZE, {this, &NewbieTaskTitleFree::OnFreeze});
    EventCenter::Ignore(Events::EVT_SHOW_MID_TIPS, {this, &NewbieTaskTitleFree::OnTaskStart});
}

void NewbieTaskTitleFree::OnStart() {
    TaskStartObj->SetActive(false);
    // On a first unlock the pane and its icon stay hidden while an effect flies to the icon's
    // place, and AfterUnlock brings them in. Otherwise the pane slides in and is filled at once.
    if (FreeGuideMgr::inst()->RemoveAndCheckFirstUnlock("DockFreeNewbieTask")) {
        // Makes ShowPane refuse, so a sync that arrives during the effect fills the pane but does
        // not slide it in.
        _isPlayingUnlock = true;
        Root->SetActive(false);
        IconImg->GetNode()->SetActive(false);
        if (const auto collect = Asset::LoadPrefab<GameEffectItemCollect>(GetNode(), "ui_effect", "item_collect")) {
            collect->SrcBundle = collect->DstBundle = "effect";
            collect->SrcPrefab = "ui_unlock_task00";
            collect->DstPrefab = "ui_unlock_task01";
            collect->SrcPoint = collect->GetBeginPosition().xy();
            collect->DstPoint = IconImg->GetNode()->WorldPosition().xy();
            collect->Play();
        }
        // Scheduled whether or not the effect's prefab loaded, so the icon and the pane appear in
        // either case.
        Schedule::After(FreeGuideDefine::DelayShowIcon, {this, &NewbieTaskTitleFree::AfterUnlock});
        return;
    }
    ShowPane(true);
    Refresh();
}

void NewbieTaskTitleFree::AfterUnlock() {
    IconImg->GetNode()->SetActive(true);
    // Cleared before ShowPane, which returns early while it is set.
    _isPlayingUnlock = false;
    ShowPane(true);
    Refresh();
}

// The icon need not stand at the screen's edge, so a hidden pane is also switched off rather than left beside it.
void NewbieTaskTitleFree::SlideTo(Vec2 anchored, bool fromOutside, bool hideAtEnd) {
    // Callers give anchored positions but MoveTo needs a local one. The pane is therefore put on
    // its goal for a moment to read the local position there, and then moved to where the slide
    // begins.
    const Vec2 before = Root->AnchoredPosition();
    Root->SetAnchoredPosition(anchored);
    const Vec3 target = Root->LocalPosition();
    // Unless it comes from outside, the slide starts where the pane stands now, so a press in the
    // middle of a slide turns it round instead of making it jump.
    Root->SetAnchoredPosition(fromOutside ? kOutside : before);
    // A hiding slide ends in Hide; left running, it would switch off a pane that has been called
    // back in the meantime.
    StopAllActions(Root);
    if (hideAtEnd) {
        RunAction(Root, GAction::Sequence(GAction::Show(), GAction::MoveTo(kSlideSeconds, target), GAction::Hide()));
    } else {
        RunAction(Root, GAction::Sequence(GAction::Show(), GAction::MoveTo(kSlideSeconds, target)));
    }
}

void NewbieTaskTitleFree::ShowPane(bool fromOutside) {
    // Comes before the early return, so a call for a pane that is already out still gives it a
    // fresh wait before it hides itself.
    _autoHideTimer.Reset();
    // While the unlock effect or the start banner plays, the request is dropped, not kept;
    // AfterUnlock and the banner's last callback each call ShowPane again.
    if (_isPlayingUnlock || _isPlayingTaskStart || _isTaskPaneVisible) return;
    _isTaskPaneVisible = true;
    SlideTo(kShown, fromOutside);
}

// Works for a finished task too, which HidePaneAnimated refuses; OnRewardGot needs that, as the
// task it has just collected may still be marked finished.
void NewbieTaskTitleFree::HidePaneNow() {
    StopAllActions(Root);
    Root->SetAnchoredPosition(kHidden);
    Root->SetActive(false);
    _isTaskPaneVisible = false;
}

void NewbieTaskTitleFree::HidePaneAnimated() {
    // A finished task keeps its pane out, so that the collect button stays in reach: neither the
    // timer nor a press on the icon puts it away.
    if (_model->taskInfo.isFinish || !_isTaskPaneVisible) return;
    // Changes when the slide begins, not when it ends, so the flag tells where the pane is
    // heading. A press on the icon during the slide then calls the pane back.
    _isTaskPaneVisible = false;
    SlideTo(kHidden, false, true);
}

void NewbieTaskTitleFree::OnUpdate() {
    // The timer advances only while the pane is out, because the flag is tested first.
    if (_isTaskPaneVisible && _autoHideTimer.Step(FrameClock::Delta())) HidePaneAnimated();
    // Refresh only sets the flag for a finished task; the effect itself is switched on here, at
    // the next update, and again if something has switched it off meanwhile.
    if (_isStampVisbile && !CompleteEffectObj->IsActiveSelf()) CompleteEffectObj->SetActive(true);
}

void NewbieTaskTitleFree::OnBtnIcon() {
    if (_isTaskPaneVisible) {
        HidePaneAnimated();
    } else {
        ShowPane(false);
    }
}

void NewbieTaskTitleFree::OnBtnGetReward() {
    // The button's state is set only in Refresh, so the model is asked again here before a request
    // goes out.
    if (!_model->taskInfo.isFinish) return;
    Audio::PlayEffect("get_click");
    _model->ReqGetReward();
}

void NewbieTaskTitleFree::OnSync() {
    ShowPane(false);
    Refresh();
}

void NewbieTaskTitleFree::OnRewardGot() {
    HidePaneNow();
    // The name and count are read now, because the refresh that follows shows whatever task the
    // model holds by then.
    DropNewbieTaskReward(_model->taskInfo.rewardName, _model->taskInfo.rewardCount, kPaneDrop);
    Schedule::After(kRefreshAfterReward, {this, &NewbieTaskTitleFree::Refresh});
    // The hint waits 5 seconds after the task is finished. Collected after 2 seconds, the reward
    // would leave it pending, and 3 seconds later it would point at something already taken.
    Schedule::Cancel({this, &NewbieTaskTitleFree::ShowRewardHint});
}

// Own seat only. The hint may still be waiting or already be on the screen, so its timer is
// cancelled and it is hidden as well; OnFreeze does the same for the other skill.
void NewbieTaskTitleFree::OnLockStat(int seatId, bool, bool) {
    if (seatId != Game::seatId) return;
    Schedule::Cancel({this, &NewbieTaskTitleFree::ShowLockHint});
    FreeGuideHintMgr::SendHideFreeGuideHintEvent(EFreeGuideHintType::ClickLockSkill);
}

void NewbieTaskTitleFree::OnFreeze(int seatId, double, bool) {
    if (seatId != Game::seatId) return;
    Schedule::Cancel({this, &NewbieTaskTitleFree::ShowFreezeHint});
    FreeGuideHintMgr::SendHideFreeGuideHintEvent(EFreeGuideHintType::ClickFrozenSkill);
}

void NewbieTaskTitleFree::Refresh() {
    // A reference into the model, so the write to isShowed further down is seen through `task`
    // too.
    const NewbieTaskModel::NewbieTaskItem& task = _model->taskInfo;
    // Without a name there is no task to draw, and the pane keeps what it showed before.
    if (task.taskName.empty()) {
        Log::Warning("Task {0} name is null or empty.", task.taskId);
        return;
    }
    TaskName->text = Config::Str(task.taskName);
    TaskIcon->GetNode()->SetActive(!task.taskIcon.empty());
    if (!task.taskIcon.empty()) SetIcon(TaskIcon, task.taskIcon, 0.23f, _goalBox);
    RewardIcon->sprite = Asset::LoadSprite(kIconAtlas, task.rewardIcon);
    const float rewardScale = task.rewardIcon == "icon_gold" ? 0.4f : 0.25f;
    RewardIcon->GetNode()->SetLocalScale({rewardScale, rewardScale, 1});
    RewardNumber->text = "x" + Utils::GetGainNumberString(task.rewardCount);
    const std::vector<int> targets = NewbieTaskTitle::TargetFish(task.taskIcon);
    const Ref<BattleView> field = BattleView::Current();
    // Only a task still under way asks for a skill hint or marks its fish. The hints come after 4
    // seconds, which leaves the player time to use the skill unprompted.
    if (!task.isFinish) {
        if (task.taskName == kUseLock) Schedule::After(kHintDelay, {this, &NewbieTaskTitleFree::ShowLockHint});
        if (task.taskName == kUseFreeze) Schedule::After(kHintDelay, {this, &NewbieTaskTitleFree::ShowFreezeHint});
        if (field && !targets.empty()) field->SetTargetMark(targets);
    }
    // Progress past the goal counts as the goal: 120 of 100 is shown as 100/100 with a full bar.
    // std::clamp needs the total to be 0 or more.
    const float value = std::clamp(task.current, 0.0f, task.total);
    ProgressNumber->text = Format("{0}/{1}", AbbrCount(value), AbbrCount(task.total));
    // A goal of 0 gives an empty bar instead of a division by zero.
    const float fill = task.total > 0 ? value / task.total : 0;
    ProgressImage->fillAmount = fill;
    RunGlow(ProgressEffectObj, fill);
    // The hint, the tips and the frame effect go off at each refresh; ShowRewardHint is what turns
    // the three on.
    FreeGuideHintMgr::SendHideFreeGuideHintEvent(EFreeGuideHintType::ClickTask);
    CompleteTipsObj->SetActive(false);
    FrameEffectObj->SetActive(false);
    GetRewardButton->interactable = task.isFinish;  // It looks as it works: a task not done yet has nothing to collect.
    if (task.isFinish) {
        _isStampVisbile = true;
        // The flag lives in the model, not in the pane, so repeated syncs of a finished task do
        // not play the sound or schedule the hint again while the model keeps it set.
        if (!task.isShowed) {
            _model->taskInfo.isShowed = true;
            if (field && !targets.empty()) field->ClearTargetMark();
            Audio::PlayEffect("mission_complete_seal");
            Schedule::After(kRewardHintDelay, {this, &NewbieTaskTitleFree::ShowRewardHint});
        }
    } else {
        // Both steps are needed: OnUpdate only ever switches the effect on, and with the flag
        // still set it would do so again at the next update.
        _isStampVisbile = false;
        CompleteEffectObj->SetActive(false);
    }
}

void NewbieTaskTitleFree::ShowRewardHint() {
    FreeGuideHintMgr::SendShowFreeGuideHintEvent(EFreeGuideHintType::ClickTask, GetNode(),
                                                 CompleteFlagObj->WorldPosition(), kHintScale, kTaskHintAngle);
    CompleteTipsObj->SetActive(true);
    FrameEffectObj->SetActive(true);
}

// The hint points at a node of the dock, not of this pane; when DockAnchor finds none, no hint is
// sent. ShowFreezeHint works alike with its own anchor.
void NewbieTaskTitleFree::ShowLockHint() {
    if (const Ref<Node> at = DockAnchor("bottom01"))
        FreeGuideHintMgr::SendShowFreeGuideHintEvent(EFreeGuideHintType::ClickLockSkill, GetNode(), at->WorldPosition(),
                                                     kHintScale, kSkillHintAngle);
}

void NewbieTaskTitleFree::ShowFreezeHint() {
    if (const Ref<Node> at = DockAnchor("bottom02"))
        FreeGuideHintMgr::SendShowFreeGuideHintEvent(EFreeGuideHintType::ClickFrozenSkill, GetNode(),
                                                     at->WorldPosition(), kHintScale, kSkillHintAngle);
}

// The banner's ribbon passes in the highest of a few rows below the icon's row that covers the least of the seats'
// wins, as they show when it comes in. The template puts the ribbon in the first row.
void NewbieTaskTitleFree::ChooseBannerRow(float stop) {
    const Ref<Node> ribbon = TaskStartObj->Find(kBannerRibbon);
    if (!ribbon) return;
    // Kept from the first call only. The ribbon is moved below, so reading it again would start
    // the next search from the row chosen last time and drift downwards.
    if (!bannerFirstRow_) bannerFirstRow_ = ribbon->LocalPosition().y;
    const Vec3 from = TaskStartObj->LocalPosition();
    // The rows are measured with the banner standing at its stop, since overlap matters there and
    // not at its starting place off to the side; the last line puts it back.
    TaskStartObj->SetLocalPosition({stop, 0, 0});
    const std::vector<Rect> wins = ShownWinAreas();
    // Minus one stands for no row measured yet, so the first row is taken whatever it covers.
    float leastCovered = -1, bestRow = *bannerFirstRow_;
    for (int row = 0; row < kBannerRows; ++row) {
        // With a first row at y = 200, the rows tried are 200, 120 and 40.
        const float y = *bannerFirstRow_ - row * kBannerRowStep;
        ribbon->SetLocalPosition({ribbon->LocalPosition().x, y, 0});
        const Rect at = ribbon->WorldRect();
        float covered = 0;
        for (const Rect& win : wins) {
            // The overlap runs from the greater left or lower edge to the smaller right or upper
            // one: a ribbon from 0 to 100 and a win from 60 to 160 share 100 - 60 = 40. Rectangles
            // that lie apart give a negative value.
            const float width = std::min(at.Max().x, win.Max().x) - std::max(at.x, win.x),
                        height = std::min(at.Max().y, win.Max().y) - std::max(at.y, win.y);
            // Each side is tested by itself, because two negative ones would multiply to a
            // positive area.
            if (width > 0 && height > 0) covered += width * height;
        }
        // Strictly less, so the higher row wins a tie: areas of 500, 0 and 0 choose the second
        // row.
        if (leastCovered < 0 || covered < leastCovered) {
            leastCovered = covered;
            bestRow = y;
        }
    }
    ribbon->SetLocalPosition({ribbon->LocalPosition().x, bestRow, 0});
    TaskStartObj->SetLocalPosition(from);
}

void NewbieTaskTitleFree::OnTaskStart() {
    // Set before the 1.5 second wait, so a sync in that time cannot slide the pane in ahead of the
    // banner.
    _isPlayingTaskStart = true;
    const Vec2 screen = Screen::Size();
    // The middle of the screen in this node's own x, as the node need not lie at the screen's
    // centre.
    const float stop = Canvas::ScreenToLocal(GetNode(), {screen.x / 2, 0}).x;
    TaskStartObj->SetLocalPosition({screen.x, 0, 0});
    // A second start event while the banner runs begins it anew. The callback of the stopped run
    // is dropped, so the flag stays set until the new run reaches its own.
    StopAllActions(TaskStartObj);
    // The banner waits 1.5 seconds, slides in for 0.5, stands for 1 and leaves in 0.5, so the pane
    // follows 3.5 seconds after the event.
    RunAction(TaskStartObj, GAction::Sequence(GAction::DelayTime(1.5f),
                                              GAction::CallFunc({this,
                                                                 [this, stop] {
                                                                     ChooseBannerRow(stop);
                                                                     Audio::PlayEffect("mission_start");
                                                                 }}),
                                              GAction::Show(), GAction::MoveTo(0.5f, {stop, 0, 0}),
                                              GAction::DelayTime(1), GAction::MoveTo(0.5f, {0, 0, 0}),
                                              GAction::CallFunc({this,
                                                                 [this] {
                                                                     // Has to be cleared first, or ShowPane would refuse.
                                                                     _isPlayingTaskStart = false;
                                                                     ShowPane(true);
                                                                 }}),
                                              GAction::Hide()));
}

// The draw window

const std::vector<float> NewbieRewardMain::lists = [] {
    // The list holds 6 + 14 + 9 = 29 durations, each raised by commonT. Step reads them in order,
    // one for each lit card, and uses 0 past the end.
    std::vector<float> steps = {0.2f, 0.19f, 0.17f, 0.14f, 0.12f, 0.12f};
    steps.insert(steps.end(), 14, 0.11f);
    for (const float step : {0.15f, 0.17f, 0.2f, 0.24f, 0.29f, 0.35f, 0.35f, 0.35f, 0.35f}) steps.push_back(step);
    for (float& step : steps) step += commonT;
    return steps;
}();

void NewbieRewardMain::Describe(Class<NewbieRewardMain>& c) {
    c.Base<WindowBase>()
        .Field("endTime", &NewbieRewardMain::endTime)
        .Field("textReward", &NewbieRewardMain::textReward)
        .Field("textLeftCount", &NewbieRewardMain::textLeftCount)
        .Field("textBtn", &NewbieRewardMain::textBtn)
        .Field("textRewards", &NewbieRewardMain::textRewards)
        .Field("lights", &NewbieRewardMain::lights)
        .Field("cards", &NewbieRewardMain::cards)
        .Field("btn", &NewbieRewardMain::btn)
        .Field("obj1", &NewbieRewardMain::obj1)
        .Field("titleImg", &NewbieRewardMain::titleImg)
        .Field("rewardImg", &NewbieRewardMain::rewardImg)
        .RuntimeField("curPos", &NewbieRewardMain::curPos)
        .RuntimeField("isLottery", &NewbieRewardMain::isLottery)
        .RuntimeField("rollSteps", &NewbieRewardMain::rollSteps)
        .Method("OnBtnLottery", &NewbieRewardMain::OnBtnLottery)
        .Method("OnBtnExchange", &NewbieRewardMain::OnBtnExchange)
        .Method("OnBtnRule", &NewbieRewardMain::OnBtnRule)
        .Static("Open", &NewbieRewardMain::Open);
}

std::string NewbieRewardMain::Yuan(double amount) {
    char buffer[32];
    // Seven significant digits hide the noise of an amount that was a float: 0.1f widens to
    // 0.100000001 and still prints as 0.1, and 5 prints without decimals. From eight digits before
    // the point on, the format changes to an exponent.
    std::snprintf(buffer, sizeof buffer, "%.7g", amount);
    return Format(Config::Str("{0}元"), std::string(buffer));
}

void NewbieRewardMain::Open() { UIPopup::Load(kBundle, "newbie_reward_view"); }

// From a day up only whole days are shown, so 172799 seconds read as 1 day. Below that, 3661
// splits into 1 hour, 1 minute and 1 second, each padded to two digits, and 61 leaves the hours
// out unless withHours is set.
std::string NewbieRewardMain::FormatLeftTime(int64_t seconds, bool withHours) {
    if (seconds >= kDay) return Format(Config::Str("{0}天"), seconds / kDay);
    const int64_t hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
    std::string text;
    if (hours != 0) {
        text = Config::StrFormat("{0:D2}时", hours);
    } else if (withHours) {
        text = "00:";
    }
    return text + Config::StrFormat("{0:D2}分{1:D2}秒", minutes, rest);
}

void NewbieRewardMain::OnEnable() {
    EventCenter::Listen(Events::EVT_NEWBIE_REWARD_CHANGE, {this, &NewbieRewardMain::Refresh});
    EventCenter::Listen(Events::EVT_NEWBIE_REWARD_CHANGE_LOTTERY, {this, &NewbieRewardMain::OnLottery});
}

void NewbieRewardMain::OnDisable() {
    EventCenter::Ignore(Events::EVT_NEWBIE_REWARD_CHANGE, {this, &NewbieRewardMain::Refresh});
    EventCenter::Ignore(Events::EVT_NEWBIE_REWARD_CHANGE_LOTTERY, {this, &NewbieRewardMain::OnLottery});
    Schedule::Cancel({this, &NewbieRewardMain::CountDown});
    // Closed while its light runs, the window still says what the draw won; the result popup stands on its own.
    if (std::exchange(isLottery, false) && Game::playing && Global::currentScene == "game") LoadResult();
    // Only for a finished task while the draw still has chips to be spent; with a draw ready, the
    // event is not sent.
    if (NewbieTaskModel::inst()->taskInfo.isFinish && NewbieReward::inst()->needCostChip > 0)
        EventCenter::Trigger(Events::EVT_TASK_TITLE_FINISH, std::string("ui_game"), std::string("newbie_task_title"));
}

void NewbieRewardMain::OnStart() {
    // The title and picture depend on the reward type; a type that matches neither branch keeps
    // the template's own.
    if (NewbieReward::rewardType == 1 || NewbieReward::rewardType == 2) {
        titleImg->sprite = Asset::LoadSprite(NewbieReward::GetAtlasPlatform(), "newbie_reward_title");
        rewardImg->sprite = Asset::LoadSprite(NewbieReward::GetAtlasPlatform(), "newbie_reward_icon1");
    } else if (NewbieReward::rewardType == 3 && Global::platform != "ios") {
        titleImg->sprite = Asset::LoadSprite("atlas_newbie_reward", "newbie_reward_title1");
        titleImg->SetNativeSize();
    }
    // Before the countdown is scheduled, because this sets the localEndTime that CountDown
    // measures against.
    Refresh();
    Schedule::Every(1, 1, {this, &NewbieRewardMain::CountDown});
}

void NewbieRewardMain::Refresh() {
    const auto draw = NewbieReward::inst();
    if (draw->isLotteryFinish) btn->GetNode()->SetActive(false);
    textReward->text = Yuan(NewbieReward::rewardNum);
    // leftTime is in seconds and the tick in milliseconds: 90 seconds left put the end 90000
    // ahead. Each refresh sets the end anew, so a changed leftTime in the model takes effect.
    localEndTime = Utils::Tick() + draw->leftTime * 1000;
    endTime->text = FormatLeftTime(draw->leftTime);
    // One label per card; a card without an amount, or an amount without a card, is left as it is.
    const size_t shown = std::min(textRewards.size(), draw->rewardConfig.size());
    for (size_t i = 0; i < shown; ++i) textRewards[i]->text = Yuan(draw->rewardConfig[i]);
    if (draw->leftLotteryCount < 1) {
        textLeftCount->text = "0";
        // With no draws left, the same button leads to another room. Its label is chosen from
        // roomId here and its destination in OnBtnLottery, so a change to either list concerns the
        // other.
        textBtn->text = Config::Str(draw->roomId == "28001"   ? "前往冰寒禁域"
                                    : draw->roomId == "28002" ? "前往深海迷城"
                                                              : "前往龙宫寻宝");
    } else {
        textLeftCount->text = std::to_string(draw->leftLotteryCount);
        textBtn->text = draw->needFireNum <= 0
                            ? Config::Str("抽取话费红包")
                            : Format(Config::Str("还需{0}发"), static_cast<int64_t>(draw->needFireNum));
    }
}

void NewbieRewardMain::CountDown() {
    // Measured against the clock instead of counted down, so late or missed calls do not add up to
    // an error.
    const int64_t remaining = localEndTime - Utils::Tick();
    localLeftTime = remaining / 1000;
    // At least one whole second must remain: 1500 ms show 1 second, while 999 ms already end the
    // offer and close the window.
    if (remaining > 999) {
        NewbieReward::inst()->leftTime = localLeftTime;
        endTime->text = FormatLeftTime(localLeftTime);
        return;
    }
    // A shared flag, also cleared by NewbieRewardTitleFree when its own count runs out.
    NewbieReward::isShowNewbieTask = false;
    endTime->text = Config::Str("0秒");
    Schedule::Cancel({this, &NewbieRewardMain::CountDown});
    Destroy(GetNode());
}

void NewbieRewardMain::OnBtnRule() { Asset::LoadPrefab(GetNode(), kBundle, "newbie_rule"); }

void NewbieRewardMain::OnBtnLottery() {
    // A press while the light runs is ignored, since a second draw would change the target of the
    // roll under way.
    if (isLottery) return;
    const auto draw = NewbieReward::inst();
    if (draw->leftLotteryCount < 1) {
        const std::string& room = draw->roomId;
        if (room == "28005") {
            CloseWindow();
            return;
        }
        // The rooms form a chain, 28001 to 28002 to 28003 to 28005, where the branch above ends it
        // by closing the window. A room outside the chain leads to 28001.
        const int next = room == "28001" ? 28002 : room == "28002" ? 28003 : room == "28003" ? 28005 : 28001;
        Logic::EnterRoom(next, false);
        return;
    }
    // The request only asks for a draw. The roll begins in OnLottery, when the event brings the
    // amount. With shots still due, the press closes the window so that the player can fire them.
    if (draw->needFireNum <= 0) {
        NetSender::NewbieRewardLottery();
    } else {
        CloseWindow();
    }
}

void NewbieRewardMain::OnBtnExchange() { NetSender::NewbieRewardHuanqu(); }

void NewbieRewardMain::OnLottery(float amount) {
    rwdNum = amount;
    const auto& amounts = NewbieReward::inst()->rewardConfig;
    // An exact comparison, so the event's amount has to be the very value in the list. Of equal
    // amounts the first is taken: 2 in the list 1, 2, 2, 5 gives index 1.
    const auto found = std::ranges::find(amounts, amount);
    // An amount that no card shows stops the roll on the first card.
    const int index = found == amounts.end() ? 0 : static_cast<int>(found - amounts.begin());
    // The target must have both a card and a light, as Decide would never meet an index beyond
    // them. With five of each, an index of 5 falls back to 0.
    lastIndex = index < std::min(std::ssize(cards), std::ssize(lights)) ? index : 0;
    isLottery = true;
    rollSteps = 0;
    obj1->SetActive(false);
    Step();
}

void NewbieRewardMain::Step() {
    // Carries on from the card where the last roll stopped. Passing the last card wraps to the
    // first and counts one stage, which is what Decide waits for.
    curPos += 1;
    if (curPos > kLastCard) {
        curPos = 0;
        stage += 1;
    }
    ++rollSteps;
    const float duration = delayTime < std::ssize(lists) ? lists[delayTime] : 0;
    delayTime += 1;
    if (curPos >= std::ssize(lights) || !lights[curPos] || curPos >= std::ssize(cards) || !cards[curPos]) return;
    const Ref<Node> light = lights[curPos]->GetNode();
    const Ref<Node> card = cards[curPos]->GetNode();
    light->SetActive(true);
    // Cleared after the light is switched on, so that the fade to 1 starts from nothing.
    lights[curPos]->color.a = 0;
    RunAction(card, GAction::Sequence(GAction::ScaleTo(duration, 1.1f, 1.1f, 1), GAction::ScaleTo(duration, 1, 1, 1)));
    // Decide runs together with the fade-out, not after it, so the next card lights up while this
    // one takes another 0.4 seconds to go dark. Put in sequence instead, each step would be that
    // much longer.
    RunAction(light, GAction::Sequence(GAction::FadeTo(duration, 1),
                                       GAction::CallFunc({this, [] { Audio::PlayEffect("newcomer_telcharge_flash"); }}),
                                       GAction::Spawn(GAction::FadeTo(0.4f, 0),
                                                      GAction::CallFunc({this, &NewbieRewardMain::Decide}))));
}

void NewbieRewardMain::Decide() {
    // The light must wrap three times and then reach the target. Starting on card 0 with the
    // target 2, it wraps on steps 5, 10 and 15 and stops on step 17.
    if (stage > kRollStagesBeforeStop && curPos == lastIndex) {
        EndRoll();
    } else {
        Step();
    }
}

void NewbieRewardMain::EndRoll() {
    Audio::PlayEffect("lucky_strike_get");
    // Reset here so that the next draw again makes its full rounds; ShowResult resets delayTime
    // for the same reason.
    stage = 0;
    const Ref<Node> card = cards[curPos]->GetNode();
    // The last Step's pulse may still be scaling this card and would work against the one that
    // follows.
    StopAllActions(card);
    // Three pulses of 0.36 seconds and the pause make 1.58 seconds before the result appears.
    RunAction(card,
              GAction::Sequence(GAction::Repeat(GAction::Sequence(GAction::ScaleTo(0.12f, 1.15f, 1.15f, 1),
                                                                  GAction::ScaleTo(0.12f, 0.8f, 0.8f, 1),
                                                                  GAction::ScaleTo(0.12f, 1, 1, 1)),
                                                3),
                                GAction::DelayTime(0.5f), GAction::CallFunc({this, &NewbieRewardMain::ShowResult})));
}

void NewbieRewardMain::ShowResult() {
    // Cleared before the popup loads. Were it still set when the window closes, OnDisable would
    // take the roll for unfinished and load the result a second time.
    isLottery = false;
    delayTime = 0;
    obj1->SetActive(true);
    LoadResult();
}

// Over the window, which lies in the popup layer.
void NewbieRewardMain::LoadResult() { UIPopup::Load(kBundle, "newbie_reward_pop2", false); }

// The result popup

void NewbieRewardPoP::Describe(Class<NewbieRewardPoP>& c) {
    // The animator may be missing from the template and is tested before use; the other fields are
    // used without a test, so the template has to provide them.
    c.OptionalField("ani", &NewbieRewardPoP::ani)
        .Field("rewardNum", &NewbieRewardPoP::rewardNum)
        .Field("rewardNum2", &NewbieRewardPoP::rewardNum2)
        .Field("textText", &NewbieRewardPoP::textText)
        .Field("rewardImg", &NewbieRewardPoP::rewardImg)
        .Field("mask", &NewbieRewardPoP::mask)
        .Field("card", &NewbieRewardPoP::card)
        .RuntimeField("leftTime", &NewbieRewardPoP::leftTime)
        .Method("OnBtnClose", &NewbieRewardPoP::OnBtnClose)
        .Method("OnBtnEffectEnd", &NewbieRewardPoP::OnBtnEffectEnd);
}

void NewbieRewardPoP::OnStart() {
    Audio::PlayEffect("reward");
    rewardNum->text = NewbieRewardMain::Yuan(NewbieReward::rwd);
    textText->text = std::to_string(leftTime);
    Schedule::Every(1, 1, {this, &NewbieRewardPoP::CountDown});
}

void NewbieRewardPoP::CountDown() {
    leftTime -= 1;
    if (leftTime <= 0) {
        // When the count runs out, the popup closes along the same path as a press.
        OnBtnClose();
        return;
    }
    textText->text = std::to_string(leftTime);
}

void NewbieRewardPoP::OnBtnClose() {
    // Both the countdown and a press lead here, and a press may come again during the wait; only
    // the first call goes on, so the card flies once.
    if (std::exchange(closing_, true)) return;
    Schedule::Cancel({this, &NewbieRewardPoP::CountDown});
    if (ani) ani->SetInteger("state", 1);
    // The wait runs with or without an animator, so the card's flight does not depend on one.
    Schedule::After(0.75f, {this, &NewbieRewardPoP::FlyCard});
}

// The card flies to the top of the window; its end stands for the template's animation event.
void NewbieRewardPoP::FlyCard() {
    Audio::PlayEffect("newcomer_telcharge_card_fly");
    RunAction(card, GAction::Sequence(
                        GAction::Spawn(GAction::MoveTo(0.5f, {0, 200, 0}), GAction::ScaleTo(0.5f, 0.3f, 0.3f, 1)),
                        GAction::CallFunc({this, &NewbieRewardPoP::OnBtnEffectEnd})));
}

// Reached at the end of FlyCard's flight. It requests the draw's information anew, takes the mask
// away and writes the amount into the second label, which remains until the delayed Destroy.
void NewbieRewardPoP::OnBtnEffectEnd() {
    NetSender::NewbieRewardInfo();
    mask->GetNode()->SetActive(false);
    rewardNum2->text = NewbieRewardMain::Yuan(NewbieReward::rwd);
    Log::Info("OnBtnEffectEnd");  // The end of a normal draw, not a fault.
    Destroy(GetNode(), 3);
}

// The rules

void NewbieRewardRule::Describe(Class<NewbieRewardRule>& c) {
    c.Base<WindowBase>().Field("detail", &NewbieRewardRule::detail).Method("OnBtnClose", &NewbieRewardRule::OnBtnClose);
}

void NewbieRewardRule::OnStart() {
    // The same condition as for the type 3 title in NewbieRewardMain::OnStart, so the title and
    // the rules change their pictures together.
    if (NewbieReward::rewardType == 3 && Global::platform != "ios")
        detail->sprite = Asset::LoadSprite("atlas_newbie_reward", "newbie_reward_rule1");
}

void NewbieRewardRule::OnBtnClose() { Destroy(GetNode()); }

// The money-gift button

void NewbieRewardTitleFree::Describe(Class<NewbieRewardTitleFree>& c) {
    c.OptionalField("Anim", &NewbieRewardTitleFree::Anim)
        .Field("TitleImage", &NewbieRewardTitleFree::TitleImage)
        .Field("RewardImage", &NewbieRewardTitleFree::RewardImage)
        .Field("FinishImage", &NewbieRewardTitleFree::FinishImage)
        .Field("ProgressBg", &NewbieRewardTitleFree::ProgressBg)
        .Field("ProgressImage", &NewbieRewardTitleFree::ProgressImage)
        .Field("ProgressLightImg", &NewbieRewardTitleFree::ProgressLightImg)
        .Field("GetRewardButton", &NewbieRewardTitleFree::GetRewardButton)
        .Field("HintTarget", &NewbieRewardTitleFree::HintTarget)
        .OptionalField("Glow", &NewbieRewardTitleFree::Glow)
        .Field("TxtNextRoomMoreTips", &NewbieRewardTitleFree::TxtNextRoomMoreTips)
        .Field("TxtNeedFireTips", &NewbieRewardTitleFree::TxtNeedFireTips)
        .Field("TxtFireNumTips", &NewbieRewardTitleFree::TxtFireNumTips)
        .Field("TxtTapToLotteryTips", &NewbieRewardTitleFree::TxtTapToLotteryTips)
        .Method("OnBtnOpen", &NewbieRewardTitleFree::OnBtnOpen);
}

void NewbieRewardTitleFree::OnEnable() {
    EventCenter::Listen(Events::EVT_NEWBIE_REWARD_CHANGE, {this, &NewbieRewardTitleFree::ShowState});
}

void NewbieRewardTitleFree::OnDisable() {
    EventCenter::Ignore(Events::EVT_NEWBIE_REWARD_CHANGE, {this, &NewbieRewardTitleFree::ShowState});
}

void NewbieRewardTitleFree::OnStart() {
    if (FreeGuideMgr::inst()->RemoveAndCheckFirstUnlock("DockFreeMoneyGift")) {
        // Disables the image and not its node: ShowState, called at the end of this method, may
        // activate the node, and the picture must still stay hidden until the effect has landed.
        RewardImage->SetEnabled(false);
        if (const auto collect = Asset::LoadPrefab<GameEffectItemCollect>(GetNode(), "ui_effect", "item_collect")) {
            collect->SrcBundle = collect->DstBundle = "effect";
            collect->SrcPrefab = "ui_unlock_lucky00";
            collect->DstPrefab = "ui_unlock_lucky01";
            collect->SrcPoint = collect->GetBeginPosition().xy();
            collect->DstPoint = RewardImage->GetNode()->WorldPosition().xy();
            collect->Play();
        }
        const Ref<Image> image = RewardImage;
        // The callback holds its own reference and tests it, as the image may be gone by the time
        // it runs.
        Schedule::After(FreeGuideDefine::DelayShowIcon, {this, [image] {
                                                             if (image) image->SetEnabled(true);
                                                         }});
    }
    const auto draw = NewbieReward::inst();
    // Worked out from the chips still due and the player's present multiple before ShowState
    // prints it below.
    draw->needFireNum = NewbieReward::Shots(draw->needCostChip, NewbieReward::LocalMultiple());
    _localEndTime = Utils::Tick() + draw->leftTime * 1000;
    _localLeftTime = draw->leftTime;
    if (NewbieReward::rewardType == 1 || NewbieReward::rewardType == 2) {
        RewardImage->sprite = Asset::LoadSprite("atlas_newbie_reward", "newbie_reward_icon");
    } else if (NewbieReward::rewardType == 3) {
        TitleImage->sprite = Asset::LoadSprite("atlas_newbie_reward", "newbie_reward_text1");
        TitleImage->SetNativeSize();
    }
    ShowState();
}

void NewbieRewardTitleFree::OnUpdate() {
    // Tests the value of the previous update. The division below truncates towards zero, so 500 ms
    // past the end still gives 0; the button goes only after a full second past it gives -1.
    if (_localLeftTime < 0) {
        NewbieReward::isShowNewbieTask = false;
        Destroy(GetNode());
        return;
    }
    _localLeftTime = (_localEndTime - Utils::Tick()) / 1000;
    NewbieReward::inst()->leftTime = _localLeftTime;
}

void NewbieRewardTitleFree::SetShow(bool show) {
    // The animator and the glow are both optional in the template, so either may be missing
    // without the other.
    if (Anim) Anim->SetBool("isShow", show);
    if (Glow) Glow->SetActive(show);
}

void NewbieRewardTitleFree::OnBtnOpen() { NewbieRewardMain::Open(); }

void NewbieRewardTitleFree::ShowState() {
    // Everything goes off first, so each case below switches on only what it needs and nothing
    // remains from the case before.
    for (const Ref<Image>& image : {FinishImage, ProgressBg, ProgressImage, ProgressLightImg})
        image->GetNode()->SetActive(false);
    for (const Ref<Text>& tip : {TxtNextRoomMoreTips, TxtNeedFireTips, TxtFireNumTips, TxtTapToLotteryTips})
        tip->GetNode()->SetActive(false);
    const auto draw = NewbieReward::inst();
    // Until the cost configuration is there, neither the bar nor the number of shots can be worked
    // out, and the button shows no state.
    if (!draw->hasCostConfig) return;
    // The order matters: a finished lottery comes before any count of draws. After it come a draw
    // that is ready, one that still needs shots, and last no draws left while the lottery is not
    // finished.
    if (draw->isLotteryFinish) {
        SetShow(false);
        FinishImage->GetNode()->SetActive(true);
        TxtNextRoomMoreTips->GetNode()->SetActive(true);
        TxtNextRoomMoreTips->text = Config::Str("抽奖次数已用尽");
        FreeGuideHintMgr::SendHideFreeGuideHintEvent(EFreeGuideHintType::ClickMoneyGift);
    } else if (draw->leftLotteryCount >= 1 && draw->needCostChip <= 0) {
        SetShow(true);
        TxtTapToLotteryTips->GetNode()->SetActive(true);
        RewardImage->GetNode()->SetActive(true);
        ProgressBg->GetNode()->SetActive(true);
        ProgressImage->GetNode()->SetActive(true);
        ProgressImage->fillAmount = 1;
        FreeGuideHintMgr::SendShowFreeGuideHintEvent(EFreeGuideHintType::ClickMoneyGift, GetNode(),
                                                     HintTarget->WorldPosition(), 0.5f, 117.5f);
    } else if (draw->leftLotteryCount >= 1) {
        SetShow(false);
        TxtNeedFireTips->GetNode()->SetActive(true);
        TxtFireNumTips->GetNode()->SetActive(true);
        TxtFireNumTips->text = std::to_string(static_cast<int64_t>(draw->needFireNum));
        ProgressBg->GetNode()->SetActive(true);
        ProgressImage->GetNode()->SetActive(true);
        const float fill = draw->Progress(true);
        ProgressImage->fillAmount = fill;
        ProgressLightImg->GetNode()->SetActive(true);
        // The light sits at the end of the fill: 0.25 of the bar gives an x of 38.5.
        ProgressLightImg->GetNode()->SetLocalPosition({fill * kDrawBarTravel, 3, 0});
        FreeGuideHintMgr::SendHideFreeGuideHintEvent(EFreeGuideHintType::ClickMoneyGift);
    } else {
        SetShow(false);
        FinishImage->GetNode()->SetActive(true);
        TxtNextRoomMoreTips->GetNode()->SetActive(true);
        FreeGuideHintMgr::SendHideFreeGuideHintEvent(EFreeGuideHintType::ClickMoneyGift);
    }
}

// The first-battle hints

void PlayerGuide::Describe(Class<PlayerGuide>& c) {
    c.RuntimeField("lowLevel", &PlayerGuide::lowLevel)
        .RuntimeField("timer", &PlayerGuide::timer)
        .Method("ShowFireTips", &PlayerGuide::ShowFireTips);
}

void PlayerGuide::OnEnable() {
    EventCenter::Listen(Events::PLAYER_FIRE, {this, &PlayerGuide::OnPlayerFire});
    EventCenter::Listen(Events::SET_LOCK_STAT, {this, &PlayerGuide::OnAimingSkill});
    EventCenter::Listen(Events::SET_FURY_STAT, {this, &PlayerGuide::OnAimingSkill});
    EventCenter::Listen(Events::TABLE_FOLD_OUT, {this, &PlayerGuide::OnFoldOut});
}

void PlayerGuide::OnDisable() {
    EventCenter::Ignore(Events::PLAYER_FIRE, {this, &PlayerGuide::OnPlayerFire});
    EventCenter::Ignore(Events::SET_LOCK_STAT, {this, &PlayerGuide::OnAimingSkill});
    EventCenter::Ignore(Events::SET_FURY_STAT, {this, &PlayerGuide::OnAimingSkill});
    EventCenter::Ignore(Events::TABLE_FOLD_OUT, {this, &PlayerGuide::OnFoldOut});
}

void PlayerGuide::OnStart() {
    // The hints hang under the sea's hint node where the scene has one, else under the guide
    // itself. In the first case they are not destroyed with the guide's node, so OnDestroy removes
    // them.
    const Ref<Node> water = Scene::FindWithTag("SeaHintRoot");
    root = Node::Create("player_guide_root", water ? water : GetNode());
    root->SetLocalScale({1, 1, 1});
    root->SetLocalPosition({1, 1, 1});
    listener = std::make_shared<TouchListener>();
    listener->onTouchBegin.Add(this, &PlayerGuide::OnTouchBegin);
    TouchEngine::Add(listener);
    positionGo = Asset::LoadPrefab(root, "effect", "ui_yindao_position01");
    if (positionGo) {
        const Vec2 at = Position::GetBatteryPositionUI(Position::GetRelativeSeat(Game::seatId));
        positionGo->SetLocalPosition({at.x, at.y, 0});
    }
    // Only ever sets the flag and never clears it. In these rooms the fire hint shows at once and
    // keeps returning; elsewhere the guide has just the position mark and ends with the first
    // touch.
    if (Game::roomId <= 280019999) lowLevel = true;
    if (lowLevel) ShowFireTips();
}

// The bonus pool's card comes out where the hint stands, when the player brings it or a catch does; while it is out
// the hint gives way to it.
namespace {
bool IsBonusCardOut() {
    const Ref<GameUILottery> card = Scene::FindComponent<GameUILottery>();
    return card && card->isShow;
}
}  // namespace

// While a lock or a fury of the player's own runs, a tap on the sea fires nothing: the hint waits until it ends.
void PlayerGuide::ShowFireTips() {
    if (Game::play && (Game::play->isSkillLock || Game::play->isSkillFury)) return;
    if (IsBonusCardOut()) return;
    // Each piece is loaded only if it is not standing already, so a call while the hint is up
    // reuses it and merely restarts its time.
    if (!titleGo) titleGo = Asset::LoadPrefab(root, "effect", "ui_yindao_kaipao_tishi");
    if (!titleGo) return;
    titleGo->SetLocalPosition({kCaptionAt.x, kCaptionAt.y, 0});
    if (!clickGo) clickGo = Asset::LoadPrefab(root, "effect", "ui_yindao_click");
    if (!clickGo) return;
    clickGo->SetLocalPosition({kHandAt.x, kHandAt.y, 0});
    hintTimer = 0;
    EventCenter::Trigger(Events::EVT_FIRE_TIPS_OPEN);
}

void PlayerGuide::HideFireTips() {
    if (titleGo) Destroy(titleGo);
    titleGo = nullptr;
    // The hand is loaded last, so its presence means the hint was shown in full. Touches and shots
    // call this with nothing on the screen too, and then no close event goes out.
    if (clickGo) {
        Destroy(clickGo);
        clickGo = nullptr;
        EventCenter::Trigger(Events::EVT_FIRE_TIPS_CLOSE);
    }
}

bool PlayerGuide::OnTouchBegin(Vec2) {
    HideFireTips();
    if (positionGo) Destroy(positionGo);
    positionGo = nullptr;
    // With no recurring hint to keep, the first touch ends the guide: the listener, its nodes and
    // then the component, which goes last because the method still uses its members.
    if (!lowLevel) {
        TouchEngine::Remove(listener);
        Destroy(root);
        // Cleared so that OnDestroy does not destroy the same node again.
        root = nullptr;
        DestroyComponent(Ref<Component>(this));
    }
    return false;
}

// A shot of the player's own, by a touch, a skill or auto fire, has answered the hint.
void PlayerGuide::OnPlayerFire(int64_t userId) {
    // The event comes for other players' shots as well, and those say nothing about whether this
    // player knows how to fire.
    if (userId != Me::userId) return;
    timer = 0;
    HideFireTips();
}

void PlayerGuide::OnAimingSkill(int seatId, bool on, bool /*isUseDiamond*/) {
    // Only switching the skill on removes the hint. Switching it off does nothing here; the hint
    // returns by the timer in OnUpdate.
    if (seatId == Game::seatId && on) HideFireTips();
}

// A panel that the player brings out at the table stands where the hint does: the hint gives way to it, and comes
// again only after the hint's own wait.
void PlayerGuide::OnFoldOut(std::string /*name*/) {
    HideFireTips();
    timer = 0;
}

void PlayerGuide::OnUpdate() {
    if (!lowLevel) return;
    // The bonus card is looked up at each update while the hint shows, since a catch can bring it
    // out without any of the events this class listens to.
    if (IsFireHintShown() && IsBonusCardOut()) HideFireTips();
    // The time is added inside the condition, and so only while the hint is up; ShowFireTips sets
    // it back to 0.
    if (IsFireHintShown() && (hintTimer += FrameClock::Delta()) > kHintSeconds) HideFireTips();
    timer += FrameClock::Delta();
    if (timer > repeatTime) {
        ShowFireTips();
        // Reset even if ShowFireTips has declined because of a skill or the bonus card, so the
        // next try comes a full repeatTime later and not at the next update.
        timer = 0;
    }
}

void PlayerGuide::OnDestroy() {
    // The touch engine was handed the listener separately from the component, so it has to be
    // taken out here.
    if (listener) TouchEngine::Remove(listener);
    if (root) Destroy(root);  // It lies with the catches' effects, outside the guide's own node.
}

// Also brings in the title classes and the newbie handlers, so this one call covers them as well.
void RegisterNewbieViews() {
    Register<NewbieTaskTitleFree, NewbieRewardMain, NewbieRewardPoP, NewbieRewardRule, NewbieRewardTitleFree,
             PlayerGuide>();
    RegisterNewbieTitles();
    InitNewbieHandlers();
}

}  // namespace Fish
