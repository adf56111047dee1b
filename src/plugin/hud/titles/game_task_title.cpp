/*
 * Runs a queue of task titles, of which the bar shows one at a time. Events bring titles in, take
 * them out or report them finished; the controller updates the queue, picks the title that matters
 * most and loads its prefab under the bar. The outgoing widget is not held by pointer: a close
 * event carries its name, and the widget that recognises the name destroys itself. The queue, the
 * current name and its index must stay in step, so the index is looked up again after the queue
 * changes. A separate view loads the bar once and plays the opening lettering.
 */
#include "plugin/hud/titles/game_task_title.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/scene/registry.h"
#include "plugin/activities/events/world_boss/nian_monster.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/tutorial/free_guide/free_guide_mgr.h"
#include "plugin/tutorial/newbie/newbie_models.h"

namespace Fish {
namespace {

// The nudge takes 0.2 s down and 0.2 s back, 0.4 s in all, so the title changes at 0.5 s, when the
// button is at rest again.
constexpr float kNudgeSeconds = 0.2f, kNudge = 16, kSwitchDelay = 0.5f;

// A draw is ready when at least one is left and nothing more has to be spent for it. Both the
// finish event and the choice of title rest on this test.
bool NewbieDrawReady() {
    const auto draw = NewbieReward::inst();
    return draw->leftLotteryCount >= 1 && draw->needCostChip <= 0;
}

}  // namespace

// A title widget.

void GameTaskBaseTitle::Describe(Class<GameTaskBaseTitle>& c) {
    c.Method("ListenEvent", &GameTaskBaseTitle::ListenEvent)
        .Method("IgnoreEvent", &GameTaskBaseTitle::IgnoreEvent)
        .Method("OnCloseTaskTitle", &GameTaskBaseTitle::OnCloseTaskTitle);
}

// Must be paired with IgnoreEvent, which names the same object and method to take the listener off
// again.
void GameTaskBaseTitle::ListenEvent() {
    EventCenter::Listen(Events::EVT_TASK_TITLE_CLOSE, {this, &GameTaskBaseTitle::OnCloseTaskTitle});
}

void GameTaskBaseTitle::IgnoreEvent() {
    EventCenter::Ignore(Events::EVT_TASK_TITLE_CLOSE, {this, &GameTaskBaseTitle::OnCloseTaskTitle});
}

// A copy of a template carries the template's name in its own.
void GameTaskBaseTitle::OnCloseTaskTitle(std::string title) {
    // An empty name would be found in every node name and destroy the widget, so it is turned away
    // first.
    if (!title.empty() && GetNode()->Name().find(title) != std::string::npos) Destroy(GetNode());
}

// The bar.

void GameTaskController::Describe(Class<GameTaskController>& c) {
    c.Field("anim", &GameTaskController::anim)
        .Field("btnRight", &GameTaskController::btnRight)
        .Field("tipImg", &GameTaskController::tipImg)
        .Field("baseObj", &GameTaskController::baseObj)
        .RuntimeField("curTask", &GameTaskController::curTask)
        .RuntimeField("taskIndex", &GameTaskController::taskIndex)
        .Method("OnBtnRight", &GameTaskController::OnBtnRight);
}

// The queue is emptied on disable, so after re-enabling, RefreshBtn finds no titles and hides the
// switch until new ones are announced.
void GameTaskController::OnEnable() {
    EventCenter::Listen(Events::EVT_TASK_TITLE_SHOW, {this, &GameTaskController::OnShow});
    EventCenter::Listen(Events::EVT_TASK_TITLE_HIDE, {this, &GameTaskController::OnHide});
    EventCenter::Listen(Events::EVT_TASK_TITLE_FINISH, {this, &GameTaskController::OnFinish});
    EventCenter::Listen(Events::EVT_TASK_TITLE_ALL_HIDE, {this, &GameTaskController::OnHideAllTitle});
    EventCenter::Listen(Events::EVT_TASK_TITLE_ALL_RESET, {this, &GameTaskController::OnAllTitleReset});
    EventCenter::Listen(Events::EVT_NEWBIE_REWARD_CHANGE, {this, &GameTaskController::OnNewbieRewardChange});
    EventCenter::Listen(Events::EVT_NEWBIE_TASK_REWARD_GETED, {this, &GameTaskController::OnRewardGeted});
    EventCenter::Listen(Events::EVT_GOLDEN_PIG_HIDE_TITLE, {this, &GameTaskController::OnPigHideTitle});
    RefreshBtn();
}

void GameTaskController::OnDisable() {
    EventCenter::Ignore(Events::EVT_TASK_TITLE_SHOW, {this, &GameTaskController::OnShow});
    EventCenter::Ignore(Events::EVT_TASK_TITLE_HIDE, {this, &GameTaskController::OnHide});
    EventCenter::Ignore(Events::EVT_TASK_TITLE_FINISH, {this, &GameTaskController::OnFinish});
    EventCenter::Ignore(Events::EVT_TASK_TITLE_ALL_HIDE, {this, &GameTaskController::OnHideAllTitle});
    EventCenter::Ignore(Events::EVT_TASK_TITLE_ALL_RESET, {this, &GameTaskController::OnAllTitleReset});
    EventCenter::Ignore(Events::EVT_NEWBIE_REWARD_CHANGE, {this, &GameTaskController::OnNewbieRewardChange});
    EventCenter::Ignore(Events::EVT_NEWBIE_TASK_REWARD_GETED, {this, &GameTaskController::OnRewardGeted});
    EventCenter::Ignore(Events::EVT_GOLDEN_PIG_HIDE_TITLE, {this, &GameTaskController::OnPigHideTitle});
    list.clear();
}

// Nothing is queued for a newbie player, and the newbie task's title stays out while the free
// guide's own task UI is valid.
void GameTaskController::OnShow(std::string bundle, std::string name) {
    if (name.empty() || Game::isNewbiePlayer) return;
    if (name == GameTaskConst::TITLE_NAME_NEWBIE_TASK && FreeGuideMgr::IsValidNewTaskUI()) return;
    PushTaskInfo(bundle, name);
}

// The bundle is ignored: a title is identified in the queue by its template name alone.
void GameTaskController::OnHide(std::string, std::string name) {
    if (!name.empty()) PopTask(name);
}

// Goes straight to the named title without asking GetSuitTask. A current title that is itself
// finished keeps its place, so one finished title does not push out another.
void GameTaskController::OnFinish(std::string, std::string name) {
    if (name.empty() || isTaskFinish(curTask) || IsBigMonsterBlocking()) return;
    ChangeTaskTitle(curTask, name);
}

// Goes through the event rather than calling OnFinish directly; the bar hears its own event, and
// so can other listeners.
void GameTaskController::OnNewbieRewardChange() {
    if (NewbieDrawReady())
        EventCenter::Trigger(Events::EVT_TASK_TITLE_FINISH, std::string("ui_newbie_reward"),
                             std::string(GameTaskConst::TITLE_NAME_NEWBIE_REWARD));
}

void GameTaskController::OnPigHideTitle() {
    EventCenter::Trigger(Events::EVT_TASK_TITLE_HIDE, std::string("ui_golden_pig"),
                         std::string(GameTaskConst::TITLE_NAME_GOLD_PIG));
}

// While this holds, titles can still join and leave the queue, but ShowTaskInfo and OnFinish
// change nothing on the bar and RefreshBtn hides the switch.
bool GameTaskController::IsBigMonsterBlocking() { return NianMonster::inst()->bigNianStat > 0; }

// The pointer leads into the vector, so it must not be kept across a push or an erase.
const GameTaskController::TaskItemInfo* GameTaskController::Find(const std::string& name) const {
    const auto found = std::ranges::find(list, name, &TaskItemInfo::templateName);
    return found == list.end() ? nullptr : &*found;
}

int GameTaskController::IndexOf(const std::string& name) const {
    const auto found = std::ranges::find(list, name, &TaskItemInfo::templateName);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// A title that is not queued counts as shown, so GetSuitTask never picks an absent one for being
// unseen.
bool GameTaskController::isTaskShowed(const std::string& name) const {
    const TaskItemInfo* item = Find(name);
    return !item || item->isShowed;
}

// Only the two newbie titles can finish, and only while queued; for every other name the answer is
// false.
bool GameTaskController::isTaskFinish(const std::string& name) const {
    if (!Find(name)) return false;
    if (name == GameTaskConst::TITLE_NAME_NEWBIE_TASK) return NewbieTaskModel::inst()->taskInfo.isFinish;
    if (name == GameTaskConst::TITLE_NAME_NEWBIE_REWARD) return NewbieDrawReady();
    return false;
}

// A name is queued once. Announcing it again adds nothing, but still runs the choice of title
// anew.
void GameTaskController::PushTaskInfo(const std::string& bundle, const std::string& name) {
    if (!Find(name)) {
        list.push_back({bundle, name, false, false});
        taskIndex = IndexOf(curTask);
    }
    ShowTaskInfo();
}

void GameTaskController::ShowTaskInfo() {
    if (IsBigMonsterBlocking()) return;
    RefreshBtn();
    const std::string to = GetSuitTask();
    if (!to.empty()) return ChangeTaskTitle(curTask, to);
    // An empty queue leaves no current title. With the name cleared, the next title counts as the
    // first and plays the bar's animation.
    taskIndex = 0;
    curTask.clear();
}

// The order of the tests is the priority: a golden pig not yet shown, a finished newbie task, a
// finished newbie reward, then the newbie titles not yet shown, and last the oldest entry. A queue
// whose titles were all shown and are unfinished thus falls back to its front.
std::string GameTaskController::GetSuitTask() const {
    using C = GameTaskConst;
    if (list.empty()) return "";
    for (const TaskItemInfo& item : list) {
        if (item.templateName == C::TITLE_NAME_GOLD_PIG && !item.isShowed) return C::TITLE_NAME_GOLD_PIG;
    }
    if (isTaskFinish(C::TITLE_NAME_NEWBIE_TASK)) return C::TITLE_NAME_NEWBIE_TASK;
    if (isTaskFinish(C::TITLE_NAME_NEWBIE_REWARD)) return C::TITLE_NAME_NEWBIE_REWARD;
    // PopTask leaves the popped name in curTask while the successor is chosen, so the newbie task
    // follows the pig even if it was shown before.
    if (curTask == C::TITLE_NAME_GOLD_PIG && Find(C::TITLE_NAME_NEWBIE_TASK)) return C::TITLE_NAME_NEWBIE_TASK;
    if (!isTaskShowed(C::TITLE_NAME_NEWBIE_TASK)) return C::TITLE_NAME_NEWBIE_TASK;
    if (!isTaskShowed(C::TITLE_NAME_NEWBIE_REWARD)) return C::TITLE_NAME_NEWBIE_REWARD;
    return list.front().templateName;
}

// Asking for the title already on show does nothing, so a repeated announcement does not load a
// second copy.
void GameTaskController::ChangeTaskTitle(const std::string& from, const std::string& to) {
    if (from == to) return;
    if (from.empty()) anim->Play("game_task_title");
    const int toIndex = IndexOf(to);
    if (toIndex < 0) return;
    // A title removed by PopTask is no longer found here; PopTask has already sent its close
    // event, and it is not sent twice.
    if (Find(from)) EventCenter::Trigger(Events::EVT_TASK_TITLE_CLOSE, from);
    Asset::LoadPrefab(baseObj, list[toIndex].bunldeName, to);
    // Callers often pass curTask itself as from, so from must not be read after this assignment.
    curTask = to;
    taskIndex = IndexOf(curTask);
    // From now on GetSuitTask no longer prefers this title for being new.
    list[toIndex].isShowed = true;
    EventCenter::Trigger(Events::EVT_TASK_TITLE_OPEND, curTask);
}

void GameTaskController::PopTask(const std::string& name) {
    const int index = IndexOf(name);
    if (index < 0) return;
    list.erase(list.begin() + index);
    RefreshBtn();
    // Erasing shifts the later entries: with the current title at 2, removing entry 0 moves it to
    // 1. If the current title itself was removed, the index is -1 until a successor is set.
    taskIndex = IndexOf(curTask);
    if (name != curTask) return;
    EventCenter::Trigger(Events::EVT_TASK_TITLE_CLOSE, name);
    ShowTaskInfo();
}

void GameTaskController::SetSwitchShown(bool shown) {
    btnRight->SetActive(shown);
    tipImg->SetActive(shown);
}

// Switching needs at least two titles.
void GameTaskController::RefreshBtn() { SetSwitchShown(list.size() > 1 && !IsBigMonsterBlocking()); }

void GameTaskController::OnBtnRight() {
    Audio::PlayEffect("task_switch");
    StopAllActions(btnRight);
    RunAction(btnRight, GAction::Sequence(GAction::MoveBy(kNudgeSeconds, {0, -kNudge}),
                                          GAction::MoveBy(kNudgeSeconds, {0, kNudge})));
    // The delayed switch runs on the bar's node, so stopping the button's actions at the next
    // press does not cancel it.
    RunAction(GetNode(), GAction::Sequence(GAction::DelayTime(kSwitchDelay),
                                           GAction::CallFunc({this, &GameTaskController::DelayResponse})));
}

// Cycles through the queue in the order of arrival. With no title on show, there is nothing to switch from.
void GameTaskController::DelayResponse() {
    // The queue may have shrunk during the half second since the press, so the index is checked
    // again here.
    if (list.empty() || taskIndex < 0 || taskIndex >= std::ssize(list)) return;
    const int before = taskIndex;
    // On the last entry the clamp gives the same index back, which means wrap around: three titles
    // go 0, 1, 2, 0. A lone title stays at 0, and ChangeTaskTitle ignores it.
    int next = std::clamp(before + 1, 0, static_cast<int>(list.size()) - 1);
    if (next == before) next = 0;
    taskIndex = next;
    ChangeTask(before, next);
}

void GameTaskController::ChangeTask(int before, int next) {
    ChangeTaskTitle(list[before].templateName, list[next].templateName);
}

// The newbie task is only marked as leaving; PopTask removes it later. The switch already goes by
// the titles that stay: with task and reward queued, one stays and the switch is hidden.
void GameTaskController::OnRewardGeted() {
    for (TaskItemInfo& item : list) {
        if (item.templateName == GameTaskConst::TITLE_NAME_NEWBIE_TASK) item.isRemoveing = true;
    }
    const auto staying = std::ranges::count_if(list, [](const TaskItemInfo& item) { return !item.isRemoveing; });
    SetSwitchShown(staying > 1);
}

// Closes the widgets but keeps the queue, from which OnAllTitleReset can bring a title back.
void GameTaskController::OnHideAllTitle() {
    for (const TaskItemInfo& item : list) EventCenter::Trigger(Events::EVT_TASK_TITLE_CLOSE, item.templateName);
    curTask.clear();
    SetSwitchShown(false);
}

void GameTaskController::OnAllTitleReset() {
    if (list.empty()) return;
    RefreshBtn();
    taskIndex = 0;
    // The front is already queued, so pushing it adds nothing and only starts the choice in
    // GetSuitTask, which may settle on another title. The copy keeps the strings independent of
    // the list.
    const TaskItemInfo first = list.front();
    PushTaskInfo(first.bunldeName, first.templateName);
}

// The view.

void GameTaskManagerView::Describe(Class<GameTaskManagerView>&) {}

void GameTaskManagerView::OnStart() {
    // The exchange returns the old flag and sets it in one step, so this component loads the bar
    // only once.
    if (!std::exchange(loaded_, true)) Asset::LoadPrefab(GetNode(), "ui_game", "task_title");
}

void GameTaskManagerView::OnEnable() {
    EventCenter::Listen(Events::EVT_SHOW_MID_TIPS, {this, &GameTaskManagerView::OnShowMidTips});
}

void GameTaskManagerView::OnDisable() {
    EventCenter::Ignore(Events::EVT_SHOW_MID_TIPS, {this, &GameTaskManagerView::OnShowMidTips});
}

void GameTaskManagerView::OnShowMidTips() {
    // With the big monster present the lettering is skipped and the title is requested directly;
    // the bar queues it without showing it yet.
    if (NianMonster::inst()->bigNianStat > 0) {
        EventCenter::Trigger(Events::EVT_TASK_TITLE_SHOW, std::string("ui_game"),
                             std::string(GameTaskConst::TITLE_NAME_NEWBIE_TASK));
        return;
    }
    if (FreeGuideMgr::IsValidNewTaskUI()) return;
    // The lettering takes itself away, and brings in the task's title.
    Asset::LoadPrefab(GetNode(), "ui_effect", "eff_rwks_ziti");
    Audio::PlayEffect("mission_start");
}

void RegisterTaskTitles() { Register<GameTaskBaseTitle, GameTaskController, GameTaskManagerView>(); }

}  // namespace Fish
