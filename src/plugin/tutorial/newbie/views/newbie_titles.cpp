/*
 * Runs the two titles shown above the table, the one of the newbie task and the one of the newbie
 * draw, with the small animations around them. The task's lettering asks for the task title when
 * it ends; the title then redraws itself from the shared task model at every sync event. A claim
 * goes to the server, its answer drops the reward, and after a pause the title hides and lets the
 * model bring up the next task. The draw's title follows the shared draw state in the same way and
 * removes itself when its time has run out. Listeners and timers belong to the enabled title and
 * are taken back when it is disabled.
 */
#include "plugin/tutorial/newbie/views/newbie_titles.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/tutorial/newbie/views/newbie_views.h"

namespace Fish {
namespace {

constexpr const char* kIconAtlas = "atlas_icon";
constexpr const char* kTaskAtlas = "atlas_newbie_task";
// These two are compared with the task's name as it comes from the server, which is also the key
// of its display text. A change on either side silently stops the hints.
constexpr const char* kUseLock = "使用锁定";
constexpr const char* kUseFreeze = "使用冰冻";
/// Rooms of the first kind, where the collect animation waits for the fire hint to close.
constexpr int64_t kFirstKindLastRoom = 280019999;
// The glow's x position at a full bar; at half progress it travels to 52.
constexpr float kGlowSeconds = 0.2f, kGlowTravel = 104;
constexpr float kFinishGlowDelay = 0.7f, kTipsAnimDelay = 5, kTipsAnimAfterHint = 0.5f;
constexpr float kHideAfterReward = 3.5f;
constexpr float kLetteringWait = 1.8f, kLetteringShrink = 0.8f, kLetteringGone = 0.3f;
constexpr Vec3 kLetteringRise{0, 250, 0};
// The light dot's x position at a full draw bar.
constexpr float kDrawBarTravel = 154;

void ShowTitle(const char* bundle, const char* name) {
    EventCenter::Trigger(Events::EVT_TASK_TITLE_SHOW, std::string(bundle), std::string(name));
}

// A widget that isn't bound is skipped, so callers can pass optional fields without a check.
void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Switches the component's whole node, not just the component. A Ref<Node> goes to the plain
// overload above, which is the better match.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->GetNode()->SetActive(shown);
}

}  // namespace

// The task's title

void NewbieTaskTitle::Describe(Class<NewbieTaskTitle>& c) {
    c.Base<GameTaskBaseTitle>()
        .Field("goalFish", &NewbieTaskTitle::goalFish)
        .Field("goalSkill", &NewbieTaskTitle::goalSkill)
        .Field("rewardIcon", &NewbieTaskTitle::rewardIcon)
        .Field("rewardCount", &NewbieTaskTitle::rewardCount)
        .Field("taskName", &NewbieTaskTitle::taskName)
        .Field("liuguang", &NewbieTaskTitle::liuguang)
        .Field("complete", &NewbieTaskTitle::complete)
        .Field("jindutiao", &NewbieTaskTitle::jindutiao)
        .Field("jinduguang", &NewbieTaskTitle::jinduguang)
        .Field("jinduShuoming", &NewbieTaskTitle::jinduShuoming)
        .Field("panel", &NewbieTaskTitle::panel)
        .Field("staticCompleteImg", &NewbieTaskTitle::staticCompleteImg)
        .Field("tipsAnim", &NewbieTaskTitle::tipsAnim)
        .Field("tipsNode", &NewbieTaskTitle::tipsNode)
        .Field("lockTips", &NewbieTaskTitle::lockTips)
        .Field("freezeTips", &NewbieTaskTitle::freezeTips)
        .RuntimeField("isTaskFinish", &NewbieTaskTitle::isTaskFinish)
        .RuntimeField("canShowFinishANim", &NewbieTaskTitle::canShowFinishANim)
        .RuntimeField("clickedGetButton", &NewbieTaskTitle::clickedGetButton)
        .Method("OnBtnGet", &NewbieTaskTitle::OnBtnGet)
        .Method("CheckCanShowLockTips", &NewbieTaskTitle::CheckCanShowLockTips);
}

// Gives the ids of the fish to mark for a task's icon; the bomb task has two, 1402 and 1407. An
// icon not in the table gives an empty list, and Refresh then leaves the field's marks alone.
std::vector<int> NewbieTaskTitle::TargetFish(const std::string& taskIcon) {
    static const std::map<std::string, std::vector<int>, std::less<>> targets = {
        {"newbie_task_mermaid", {1502}},     {"newbie_task_crocodile", {1503}},      {"newbie_task_shake", {1504}},
        {"newbie_task_lantern", {1505}},     {"newbie_task_bit_carb", {1401, 1406}}, {"newbie_task_bomb", {1402, 1407}},
        {"newbie_task_hammer", {1403, 1408}}};
    const auto found = targets.find(taskIcon);
    return found == targets.end() ? std::vector<int>{} : found->second;
}

void NewbieTaskTitle::OnEnable() {
    isFirstEnter = true;
    clickedGetButton = false;
    // Room 280010001 starts with the collect animation held back until the fire hint closes; room
    // 280020001 may show it from the start.
    canShowFinishANim = Game::roomId > kFirstKindLastRoom;
    // Has to be set before the sync event is listened to and before OnStart, because Refresh uses
    // the model without a check.
    model = NewbieTaskModel::inst();
    ListenEvent();
    EventCenter::Listen(Events::EVT_ANIM_LIUGUANG_PLAY, {this, &NewbieTaskTitle::OnLiuguangPlayed});
    EventCenter::Listen(Events::EVT_NEWBIE_TASK_SYNC, {this, &NewbieTaskTitle::Refresh});
    EventCenter::Listen(Events::EVT_NEWBIE_TASK_REWARD_GETED, {this, &NewbieTaskTitle::OnRewardGot});
    EventCenter::Listen(Events::SET_LOCK_STAT, {this, &NewbieTaskTitle::OnLockStat});
    EventCenter::Listen(Events::EVT_FREEZE, {this, &NewbieTaskTitle::OnFreeze});
    EventCenter::Listen(Events::EVT_FIRE_TIPS_OPEN, {this, &NewbieTaskTitle::OnFireTipsOpen});
    EventCenter::Listen(Events::EVT_FIRE_TIPS_CLOSE, {this, &NewbieTaskTitle::OnFireTipsClose});
}

// Listeners go first: PopCurTaskInfo at the end can trigger a sync, and this title must not redraw
// itself while it is being disabled.
void NewbieTaskTitle::OnDisable() {
    IgnoreEvent();
    EventCenter::Ignore(Events::EVT_ANIM_LIUGUANG_PLAY, {this, &NewbieTaskTitle::OnLiuguangPlayed});
    EventCenter::Ignore(Events::EVT_NEWBIE_TASK_SYNC, {this, &NewbieTaskTitle::Refresh});
    EventCenter::Ignore(Events::EVT_NEWBIE_TASK_REWARD_GETED, {this, &NewbieTaskTitle::OnRewardGot});
    EventCenter::Ignore(Events::SET_LOCK_STAT, {this, &NewbieTaskTitle::OnLockStat});
    EventCenter::Ignore(Events::EVT_FREEZE, {this, &NewbieTaskTitle::OnFreeze});
    EventCenter::Ignore(Events::EVT_FIRE_TIPS_OPEN, {this, &NewbieTaskTitle::OnFireTipsOpen});
    EventCenter::Ignore(Events::EVT_FIRE_TIPS_CLOSE, {this, &NewbieTaskTitle::OnFireTipsClose});
    // This also drops a pending LeaveTitle, in which case the last line below moves the queue on
    // instead.
    Schedule::CancelAll(this);
    SetShown(tipsAnim, false);
    // Despite its name, the flag is set in LeaveTitle and not by the click. It tells that the
    // queue has already been moved on, so that it doesn't happen twice for one title.
    if (!clickedGetButton && model) model->PopCurTaskInfo();
}

void NewbieTaskTitle::OnStart() { Refresh(); }

// Redraws the whole title from the current task and can run any number of times for the same one.
// The icons, the texts and the progress bar must be bound; the glow and the battle field may be
// missing.
void NewbieTaskTitle::Refresh() {
    NewbieTaskModel::NewbieTaskItem& task = model->taskInfo;
    rewardIcon->sprite = Asset::LoadSprite(kIconAtlas, task.rewardIcon);
    const float rewardScale = task.rewardIcon == "icon_gold" ? 0.4f : 0.25f;
    rewardIcon->GetNode()->SetLocalScale({rewardScale, rewardScale, 1});

    // A prefix test: names starting with "icon_" come from the common icon atlas and use the skill
    // image, while names such as "newbie_task_bomb" come from the task atlas and use the fish
    // image. With an empty name both images are hidden.
    const bool skillGoal = task.taskIcon.rfind("icon_", 0) == 0;
    SetShown(goalSkill, !task.taskIcon.empty() && skillGoal);
    SetShown(goalFish, !task.taskIcon.empty() && !skillGoal);
    if (!task.taskIcon.empty() && skillGoal) {
        goalSkill->sprite = Asset::LoadSprite(kIconAtlas, task.taskIcon);
        goalSkill->SetNativeSize();
        const float scale = task.taskIcon == "icon_gold" ? 0.4f : 0.23f;
        goalSkill->GetNode()->SetLocalScale({scale, scale, 1});
    } else if (!task.taskIcon.empty()) {
        goalFish->sprite = Asset::LoadSprite(kTaskAtlas, task.taskIcon);
        goalFish->SetNativeSize();
    }
    rewardCount->text = "x" + Utils::GetGainNumberString(task.rewardCount);
    taskName->text = Config::Str(task.taskName);

    const std::vector<int> targets = TargetFish(task.taskIcon);
    const Ref<BattleView> field = BattleView::Current();
    // Hints and fish marks follow the server's isFinish flag, whereas the completed look further
    // down follows current against total.
    if (!task.isFinish) {
        // The lock hint is for a player who hasn't begun. The request sent along with it fetches
        // the task's state anew; if a push then still shows 0 progress, the redraw schedules both
        // again.
        if (task.current == 0 && task.taskName == kUseLock) {
            Schedule::After(kTipSeconds, {this, &NewbieTaskTitle::ShowLockTips});
            Schedule::After(kTipSeconds, {this, &NewbieTaskTitle::CheckCanShowLockTips});
        }
        // The freeze hint needs the server's permission as well, which the model keeps in
        // canProcess.
        if (task.current == 0 && task.taskName == kUseFreeze && task.canProcess)
            Schedule::After(kTipSeconds, {this, &NewbieTaskTitle::ShowFreezeTips});
        if (field && !targets.empty()) field->SetTargetMark(targets);
    }

    // Progress beyond the goal is cut, so 12 of 10 shows as 10/10. The inner max keeps the upper
    // bound from falling below 0, as std::clamp is undefined when its bounds are reversed.
    const float value = std::clamp(task.current, 0.0f, std::max(task.total, 0.0f));
    jinduShuoming->text = Format("{0}/{1}", Utils::AbbrWanGreatThan10000(static_cast<int64_t>(value)),
                                 Utils::AbbrWanGreatThan10000(static_cast<int64_t>(task.total)));
    // A total of 0 leaves the bar empty instead of dividing by 0.
    const float fill = task.total > 0 ? value / task.total : 0;
    jindutiao->fillAmount = fill;
    if (jinduguang) {
        // A run still under way from the last refresh is stopped first, otherwise two movements
        // would pull at the glow together.
        StopAllActions(jinduguang);
        RunAction(jinduguang,
                  GAction::Sequence(GAction::Show(), GAction::MoveTo(kGlowSeconds, {fill * kGlowTravel, 3, 0}),
                                    GAction::Hide()));
    }

    if (task.current < task.total) {
        isTaskFinish = false;
        return;
    }
    isTaskFinish = true;
    // The finished seal has two forms: the animated one with its sound the first time, and the
    // still image on later refreshes. isShowed has to be read here and for firstTime before it is
    // set below; the model clears it when it queues a new task.
    SetShown(staticCompleteImg, task.isShowed);
    if (field && !targets.empty()) field->ClearTargetMark();
    const bool firstTime = !task.isShowed;
    if (firstTime) Audio::PlayEffect("mission_complete_seal");
    SetShown(complete, firstTime);
    task.isShowed = true;
    Schedule::After(kFinishGlowDelay, {this, &NewbieTaskTitle::ShowFinishGlow});
    Schedule::After(kTipsAnimDelay, {this, &NewbieTaskTitle::ShowTipsAnim});
}

void NewbieTaskTitle::ShowFinishGlow() {
    SetShown(liuguang, true);
    SetShown(tipsNode, true);
}

// The flag is read when the timer ends, not when it is set, so a fire hint that opened during the
// delay still holds the animation back.
void NewbieTaskTitle::ShowTipsAnim() {
    if (canShowFinishANim) SetShown(tipsAnim, true);
}

void NewbieTaskTitle::ShowLockTips() { SetShown(lockTips, true); }

void NewbieTaskTitle::ShowFreezeTips() { SetShown(freezeTips, true); }

void NewbieTaskTitle::CheckCanShowLockTips() { NetSender::SendTableMsg("table_call2", "new_user_task_info"); }

// Once the local player has used the lock, the hint is pointless: both timers are cancelled in
// case it is still to come, and it is hidden in case it is already up. Other seats' locks don't
// count.
void NewbieTaskTitle::OnLockStat(int seatId, bool, bool) {
    if (seatId != Game::seatId) return;
    Schedule::Cancel({this, &NewbieTaskTitle::ShowLockTips});
    Schedule::Cancel({this, &NewbieTaskTitle::CheckCanShowLockTips});
    SetShown(lockTips, false);
}

void NewbieTaskTitle::OnFreeze(int seatId, double, bool) {
    if (seatId != Game::seatId) return;
    Schedule::Cancel({this, &NewbieTaskTitle::ShowFreezeTips});
    SetShown(freezeTips, false);
}

// The fire hint and the collect animation don't show together; the animation comes back after the
// hint closes, and then only for a completed task.
void NewbieTaskTitle::OnFireTipsOpen() {
    canShowFinishANim = false;
    SetShown(tipsAnim, false);
}

void NewbieTaskTitle::OnFireTipsClose() {
    canShowFinishANim = true;
    if (isTaskFinish) Schedule::After(kTipsAnimAfterHint, {this, &NewbieTaskTitle::ShowTipsAnim});
}

// Sent by the light after its second loop. A completed task keeps its light while the reward
// waits; otherwise the light goes out.
void NewbieTaskTitle::OnLiuguangPlayed() {
    if (!isTaskFinish) SetShown(liuguang, false);
}

// Sends the claim and nothing more; the title changes when the server's answer arrives in
// OnRewardGot. Until the server has marked the task as finished, a click has no effect.
void NewbieTaskTitle::OnBtnGet() {
    if (!model->taskInfo.isFinish) return;
    Audio::PlayEffect("get_click");
    Schedule::Cancel({this, &NewbieTaskTitle::ShowTipsAnim});
    model->ReqGetReward();
}

void NewbieTaskTitle::OnRewardGot() {
    // Just the panel is hidden. The title itself must stay enabled, as disabling it would cancel
    // the timer set below.
    SetShown(panel, false);
    DropNewbieTaskReward(model->taskInfo.rewardName, model->taskInfo.rewardCount, {0, Position::halfUIHeight - 100});
    Schedule::After(kHideAfterReward, {this, &NewbieTaskTitle::LeaveTitle});
}

// The title goes, and the next task in the queue comes up.
void NewbieTaskTitle::LeaveTitle() {
    // Set before the hide event, because hiding may disable this title at once, and OnDisable
    // would then move the queue on a second time.
    clickedGetButton = true;
    EventCenter::Trigger(Events::EVT_TASK_TITLE_HIDE, std::string("ui_game"),
                         std::string(GameTaskConst::TITLE_NAME_NEWBIE_TASK));
    model->PopCurTaskInfo();
}

// The lettering and the flowing light

void NewbieTaskRewukaishiAnim::Describe(Class<NewbieTaskRewukaishiAnim>& c) {
    c.Field("anim", &NewbieTaskRewukaishiAnim::anim)
        .Field("parent", &NewbieTaskRewukaishiAnim::parent)
        .Method("OnAnimEnd", &NewbieTaskRewukaishiAnim::OnAnimEnd);
}

void NewbieTaskRewukaishiAnim::OnAnimEnd() {
    const Ref<Node> root = parent ? parent : GetNode();
    const Ref<Node> lettering = anim;
    RunAction(GetNode(),
              GAction::Sequence(GAction::DelayTime(kLetteringWait),
                                GAction::CallFunc({this,
                                                   [lettering] {
                                                       // The shrinking is started as an action of its own,
                                                       // so that it runs alongside the MoveTo that follows;
                                                       // as a step of this sequence it would have to end
                                                       // first. The lettering is checked again because time
                                                       // has passed since the capture.
                                                       if (lettering)
                                                           RunAction(lettering,
                                                                     GAction::ScaleTo(kLetteringShrink, 0, 0, 1));
                                                   }}),
                                GAction::MoveTo(kLetteringShrink, kLetteringRise),
                                GAction::CallFunc({this, [root] {
                                                       ShowTitle("ui_game", GameTaskConst::TITLE_NAME_NEWBIE_TASK);
                                                       Destroy(root, kLetteringGone);
                                                   }})));
}

void NewbieLiuguangAnim::Describe(Class<NewbieLiuguangAnim>& c) {
    c.RuntimeField("loopCount", &NewbieLiuguangAnim::loopCount).Method("OnLoopEnd", &NewbieLiuguangAnim::OnLoopEnd);
}

void NewbieLiuguangAnim::OnLoopEnd() {
    // Equality instead of "at least" makes the event come once, however many loops follow.
    if (++loopCount == 2) EventCenter::Trigger(Events::EVT_ANIM_LIUGUANG_PLAY);
}

// The draw's title

void NewbieRewardTitle::Describe(Class<NewbieRewardTitle>& c) {
    c.Base<GameTaskBaseTitle>()
        .Field("nextRoom", &NewbieRewardTitle::nextRoom)
        .Field("needFireTip", &NewbieRewardTitle::needFireTip)
        .Field("textNeedFire", &NewbieRewardTitle::textNeedFire)
        .Field("tapToLottery", &NewbieRewardTitle::tapToLottery)
        .Field("proBg", &NewbieRewardTitle::proBg)
        .Field("pro", &NewbieRewardTitle::pro)
        .Field("lightImg", &NewbieRewardTitle::lightImg)
        .Field("completeImg", &NewbieRewardTitle::completeImg)
        .Field("lightDot", &NewbieRewardTitle::lightDot)
        .Field("rewardImg", &NewbieRewardTitle::rewardImg)
        .Field("titleImg", &NewbieRewardTitle::titleImg)
        .Field("ani", &NewbieRewardTitle::ani)
        .Field("animate", &NewbieRewardTitle::animate)
        .Method("OnBtnOpen", &NewbieRewardTitle::OnBtnOpen);
}

void NewbieRewardTitle::OnEnable() {
    ListenEvent();
    EventCenter::Listen(Events::EVT_NEWBIE_REWARD_CHANGE, {this, &NewbieRewardTitle::ShowState});
}

void NewbieRewardTitle::OnDisable() {
    IgnoreEvent();
    EventCenter::Ignore(Events::EVT_NEWBIE_REWARD_CHANGE, {this, &NewbieRewardTitle::ShowState});
    Schedule::Cancel({this, &NewbieRewardTitle::CountDown});
}

void NewbieRewardTitle::OnStart() {
    const auto draw = NewbieReward::inst();
    // Counted anew, since the state may have come before the local player had a cannon, when
    // LocalMultiple gives 1.
    draw->needFireNum = NewbieReward::Shots(draw->needCostChip, NewbieReward::LocalMultiple());
    // The remaining time is in seconds and the tick in milliseconds: 90 seconds left put the end
    // 90000 beyond now.
    localEndTime = Utils::Tick() + draw->leftTime * 1000;
    localLeftTime = draw->leftTime;
    Schedule::Every(1, 1, {this, &NewbieRewardTitle::CountDown});
    const bool ios = Global::platform == "ios";
    // Types 1 and 2 change the reward icon, and type 3 changes the title's lettering except on
    // iOS. Other types keep the sprites that are already set.
    if (NewbieReward::rewardType == 1 || NewbieReward::rewardType == 2) {
        rewardImg->sprite =
            Asset::LoadSprite(NewbieReward::GetAtlasPlatform(), ios ? "newbie_reward_icon1" : "newbie_reward_icon");
    } else if (NewbieReward::rewardType == 3 && !ios) {
        titleImg->sprite = Asset::LoadSprite("atlas_newbie_reward", "newbie_reward_text1");
        titleImg->SetNativeSize();
    }
    ShowState();
}

void NewbieRewardTitle::CountDown() {
    // The test comes before the update, so the title still stands at 0 and goes one call after the
    // time has turned negative. Clearing the flag also stops the draw from counting further shots.
    if (localLeftTime < 0) {
        NewbieReward::isShowNewbieTask = false;
        Schedule::Cancel({this, &NewbieRewardTitle::CountDown});
        Destroy(GetNode());
        return;
    }
    // Worked out from the fixed end instead of counting down by one, so late or missed calls add
    // up to no error. Writing it back lets a title created later start from the time that is
    // really left.
    localLeftTime = (localEndTime - Utils::Tick()) / 1000;
    NewbieReward::inst()->leftTime = localLeftTime;
}

void NewbieRewardTitle::SetShow(bool show) {
    if (ani) ani->SetBool("isShow", show);
}

void NewbieRewardTitle::OnBtnOpen() { NewbieRewardMain::Open(); }

// Shows one of three states: no draws left, ready to draw, or shots still needed. Every branch
// sets the widgets it shares with the others, because the title goes back from ready to counting
// when the next draw begins.
void NewbieRewardTitle::ShowState() {
    const auto draw = NewbieReward::inst();
    if (!draw->hasCostConfig) return;
    const bool ios = Global::platform == "ios";
    // The argument tells whether another room still offers draws. The next-room text is replaced
    // on iOS alone; elsewhere the label keeps the text it has.
    const auto showDone = [&](bool nextRoomState) {
        SetShow(false);
        SetShown(nextRoom, true);
        if (!nextRoomState) nextRoom->text = Config::Str("抽奖次数已用尽");
        if (nextRoomState && ios) nextRoom->text = Config::Str("下个房间可抽取更多话费");
        for (const Ref<Image>& image : {proBg, lightImg, rewardImg, lightDot}) SetShown(image, false);
        SetShown(completeImg, true);
        SetShown(needFireTip, false);
        SetShown(textNeedFire, false);
        SetShown(tapToLottery, false);
    };
    // Tested first, because a finished draw also has no draws left and would otherwise be sent on
    // to the next room.
    if (draw->isLotteryFinish) return showDone(false);
    if (draw->leftLotteryCount < 1) return showDone(true);
    SetShown(nextRoom, false);
    SetShown(proBg, true);
    SetShown(rewardImg, true);
    if (draw->needCostChip <= 0) {
        SetShow(true);
        for (const Ref<Text>& text : {needFireTip, textNeedFire}) SetShown(text, false);
        SetShown(completeImg, false);
        SetShown(lightDot, false);
        SetShown(tapToLottery, true);
        if (ios) tapToLottery->text = Config::Str("点击抽取话费");
        SetShown(lightImg, true);
        pro->fillAmount = 1;
        return;
    }
    SetShow(false);
    SetShown(needFireTip, true);
    SetShown(textNeedFire, true);
    // The cast drops the decimals; std::to_string on the double itself would show 38 as
    // "38.000000".
    textNeedFire->text = std::to_string(static_cast<int64_t>(draw->needFireNum));
    SetShown(completeImg, false);
    SetShown(tapToLottery, false);
    SetShown(lightImg, false);
    const float fill = draw->Progress(true);
    pro->fillAmount = fill;
    SetShown(lightDot, true);
    // The dot sits at the bar's end: a fill of 0.24 puts it at about x = 37.
    lightDot->GetNode()->SetLocalPosition({fill * kDrawBarTravel, 3, 0});
    if (animate) animate->Play("newbie_reward_light");
}

// Asking for the draw's title

void NewbieRewardView::Describe(Class<NewbieRewardView>&) {}

// The delay gives the draw's state time to arrive. Ask reads the flag after it, so a state that
// came in the meantime counts, and without one no title is shown.
void NewbieRewardView::OnStart() { Schedule::After(kAskAfterSeconds, {this, &NewbieRewardView::Ask}); }

void NewbieRewardView::Ask() {
    if (NewbieReward::isShowNewbieTask) ShowTitle("ui_newbie_reward", GameTaskConst::TITLE_NAME_NEWBIE_REWARD);
}

void RegisterNewbieTitles() {
    Register<NewbieTaskTitle, NewbieTaskRewukaishiAnim, NewbieLiuguangAnim, NewbieRewardTitle, NewbieRewardView>();
}

}  // namespace Fish
