/*
 * Keeps the state of the daily quests and their five reward boxes, and drives the quest page and
 * the lottery window that draw it. Server messages arrive in the two free handlers, which write
 * the shared model first and then trigger an event; the page and the lottery window listen for
 * these events and read the model from there. The page asks for an update when it starts, builds
 * one row for each quest and claims the first four boxes by itself. The fifth box goes through the
 * lottery window, which sends the claim, rolls to the slot in the reply and at its end has the
 * page redraw its boxes.
 */
#include "plugin/tutorial/quests/daily_task.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/config/config.h"
#include "plugin/config/task_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/lobby/share/share_mgr.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/progress_requests.h"

namespace Fish {
namespace {

constexpr const char* kAtlas = "atlas_activity_daily_task";
constexpr int kBigBox = 5;
constexpr int kSlots = 8;
constexpr int kShareQuest = 6316;
constexpr float kBigRewardSeconds = 8;

// The model is filled before the event goes out, because OnShow takes no arguments and reads all
// it draws from the model.
void OnMsgDailyQuestUpdate(const MsgDailyTaskUpdate& record) {
    ActivityDailyTask::inst()->SetUpdate(record);
    EventCenter::Trigger(Events::EVT_DAILY_SHOW_MAINVIEW);
}

void OnMsgDailyQuestReward(const MsgDailyTaskReward& record) {
    ActivityDailyTask& model = *ActivityDailyTask::inst();
    // A claim spends no points: the boxes are measured against the points of the last update, and the total that
    // the reply repeats (`reason`) is left unread.
    model.SetBoxStates(record.gotReward);
    // Stored before either event, since ShowGifts reads the gifts from the model: at once for an
    // ordinary box, after the roll for the big one.
    model.gifts = record.gifts;
    if (record.rewardLevel < kBigBox) {
        EventCenter::Trigger(Events::EVT_DAILY_BOX_GETREWARD);
    } else {
        // The page does not listen for this event, so the big box keeps its old picture until the
        // lottery window finishes and triggers EVT_DAILY_RELOAD.
        EventCenter::Trigger(Events::EVT_DAILY_BOX_BIGREWARD, record.position_id);
    }
}

/// A threshold that the table lacks counts as out of reach.
int Threshold(int level) {
    // A missing row gives 0, which CaclPercent turns into an empty bar instead of dividing by it.
    const auto row = Config::GetDailyQuestReward(level);
    return row ? row->active_value : 0;
}

}  // namespace

// The model

void ActivityDailyTask::SetUpdate(const MsgDailyTaskUpdate& record) {
    // Must be set before SetBoxStates at the end, which measures the boxes against it.
    activeValue = record.totalValue;
    items.clear();
    for (const MsgDailyTaskItemData& entry : record.list) {
        // An id that is no number and an id without a table row end the same way: a warning, and
        // the quest is left out of the list.
        const std::optional<int> id = TryParseInt(entry.Id);
        const auto row = id ? Config::GetDailyQuest(*id) : nullptr;
        if (!row) {
            Log::Warning("Daily quest {0} is not in the table", entry.Id);
            continue;
        }
        items.push_back({row->quest_id, row->quest_icon, Config::Str(row->quest_description), entry.v, row->quest_goal,
                         row->quest_activevalue, entry.v >= row->quest_goal});
    }
    // Unfinished quests come first, and within each group the higher id leads: open 3, open 7 and
    // finished 9 end up as 7, 3, 9.
    std::ranges::sort(items, [](const Item& a, const Item& b) {
        if (a.finish != b.finish) return !a.finish;
        return a.id > b.id;
    });
    SetBoxStates(record.gotReward);
}

// Sets each box to 0 (not reached), 1 (can be claimed) or 2 (claimed). Level n lies at index n -
// 1. The points are checked first, so a level in the claimed list still reads 0 while the points
// are below its threshold or its row is missing.
void ActivityDailyTask::SetBoxStates(const std::vector<int>& claimedLevels) {
    for (int level = 1; level <= kBoxes; ++level) {
        const auto row = Config::GetDailyQuestReward(level);
        const bool reached = row && activeValue >= row->active_value;
        rewardStatue[level - 1] = !reached ? 0 : std::ranges::find(claimedLevels, level) != claimedLevels.end() ? 2 : 1;
    }
}

// The running light

// A quest row

void DailyTaskItem::Describe(Class<DailyTaskItem>& c) {
    c.OptionalField("dailyTask", &DailyTaskItem::dailyTask)
        .Field("bg", &DailyTaskItem::bg)
        .Field("icon", &DailyTaskItem::icon)
        .Field("task", &DailyTaskItem::task)
        .Field("reward", &DailyTaskItem::reward)
        .Field("finish", &DailyTaskItem::finish)
        .Field("diamondImg", &DailyTaskItem::diamondImg)
        .Field("gainDiamond", &DailyTaskItem::gainDiamond)
        .RuntimeField("animDelay", &DailyTaskItem::animDelay)
        .Method("OnShare", &DailyTaskItem::OnShare);
}

void DailyTaskItem::SetData(const ActivityDailyTask::Item& item) {
    const std::string colour = item.finish ? "#D66908" : "#0332CC";
    bg->sprite = Asset::LoadSprite(kAtlas, item.finish ? "item_bar_yellow" : "item_bar_blue");
    icon->sprite = Asset::LoadSprite(kAtlas, item.icon);
    task->text =
        Format("<color={0}>{1}</color><color=#F44285>({2}/{3})</color>", colour, item.task, item.currVal, item.goalVal);
    // The text from the table is itself the format: it receives the colour as {0} and the points
    // as {1}.
    reward->text = Format(Config::Str("string_huoyue"), colour, item.reward);
    gainDiamond->text = Format("<color={0}>+ 20</color>", colour);
    finish->SetActive(item.finish);
    shares = item.id == kShareQuest;
    diamondImg->GetNode()->SetActive(shares);
    // Only the share quest's row reacts to a click. Looking for an existing button first keeps a
    // second SetData on the same row from adding another one, and takes the button away when the
    // row now shows a different quest.
    const Ref<Button> button = bg->Get<Button>();
    if (shares && !button) {
        bg->GetNode()->Add<Button>()->onClick.Add({this, &DailyTaskItem::OnShare});
    } else if (!shares && button) {
        DestroyComponent(button);
    }
}

void DailyTaskItem::OnShare() {
    NetSender::SendShareInfo("wx_share_3d_activity", ShareMgr::inst()->shareFrom.at(1), 0, 0, 0, 0);
}

// The list lays the rows out; what drops in is the row's picture.
void DailyTaskItem::OnStart() {
    // The picture starts 200 units lower, rises to 10 above its resting place and settles back,
    // 0.3 s in all after the delay. animDelay is read once here, so it has to be set before this
    // runs. The fourth row, with a delay of 0.15 s, is at rest after 0.45 s.
    const Ref<Node> node = bg->GetNode();
    const Vec3 rest = node->LocalPosition();
    node->SetLocalPosition({rest.x, rest.y - 200, rest.z});
    RunAction(node, GAction::Sequence(GAction::DelayTime(animDelay),
                                      GAction::MoveTo(0.2f, {rest.x, rest.y + 10, rest.z})->Ease(EaseType::QuadOut),
                                      GAction::MoveTo(0.1f, rest)->Ease(EaseType::QuadOut)));
}

// The page

void DailyTask::Describe(Class<DailyTask>& c) {
    c.Field("scrooView", &DailyTask::scrooView)
        .Field("activeValue", &DailyTask::activeValue)
        .Field("slider", &DailyTask::slider)
        .Field("toggleGroup", &DailyTask::toggleGroup)
        .Field("toggles", &DailyTask::toggles)
        .Field("bubbles", &DailyTask::bubbles)
        .Field("boxes", &DailyTask::boxes)
        .Field("tips", &DailyTask::tips)
        .Field("bigPrize", &DailyTask::bigPrize)
        .RuntimeField("anyTogglesClicked", &DailyTask::anyTogglesClicked)
        .Method("OnToggle", &DailyTask::OnToggle)
        .Static("CaclPercent", &DailyTask::CaclPercent);
}

// Turns points into the slider's value. The share of the sum is scaled by a factor chosen by the
// points themselves, not by the share, so the bar does not grow evenly. With 60 points of 110: 60
// / 110 = 0.545, times 0.82 is 0.447, times 1.1 gives about 0.49. From 111 points on only the last
// factor applies, and the result can exceed 1, as it already does for 110 of 110 (1.034).
float DailyTask::CaclPercent(int value, int sum) {
    if (sum <= 0) return 0;
    float f = static_cast<float>(value) / static_cast<float>(sum);
    if (value < 26) {
        f *= 0.55f;
    } else if (value < 51) {
        f *= 0.7f;
    } else if (value < 76) {
        f *= 0.82f;
    } else if (value < 101) {
        f *= 0.86f;
    } else if (value <= 110) {
        f *= 0.94f;
    }
    return f * 1.1f;
}

// Each Listen here has its counterpart in OnDisable with the same event and method; a new one
// needs both.
void DailyTask::OnEnable() {
    EventCenter::Listen(Events::EVT_DAILY_SHOW_MAINVIEW, {this, &DailyTask::OnShow});
    EventCenter::Listen(Events::EVT_DAILY_RELOAD, {this, &DailyTask::RefreshBoxes});
    EventCenter::Listen(Events::EVT_DAILY_BOX_GETREWARD, {this, &DailyTask::OnBoxReward});
}

void DailyTask::OnDisable() {
    EventCenter::Ignore(Events::EVT_DAILY_SHOW_MAINVIEW, {this, &DailyTask::OnShow});
    EventCenter::Ignore(Events::EVT_DAILY_RELOAD, {this, &DailyTask::RefreshBoxes});
    EventCenter::Ignore(Events::EVT_DAILY_BOX_GETREWARD, {this, &DailyTask::OnBoxReward});
}

void DailyTask::OnStart() {
    // The reply comes back through OnMsgDailyQuestUpdate, whose event makes OnShow build the list.
    NetSender::SendFishMsg("daily_quest", "update");
    // The index is captured by value, so each toggle reports its own box.
    for (int i = 0; i < std::ssize(toggles); ++i)
        toggles[i]->onValueChanged.Add({this, [this, i](bool on) { OnToggle(i, on); }});
    const Ref<Node> prize = bigPrize->GetNode();
    // The big prize pulses for 2.5 s, then shrinks while it moves to its corner for 0.75 s and is
    // hidden.
    RunAction(prize, GAction::Sequence(
                         GAction::ScaleTo(0.5f, 1.1f, 1.1f, 1), GAction::ScaleTo(0.5f, 1, 1, 1),
                         GAction::ScaleTo(0.5f, 1.1f, 1.1f, 1), GAction::ScaleTo(0.5f, 1, 1, 1),
                         GAction::ScaleTo(0.5f, 1.1f, 1.1f, 1),
                         GAction::Spawn(GAction::ScaleTo(0.75f, 0.1f, 0.1f, 1), GAction::MoveTo(0.75f, {285, -168, 0})),
                         GAction::Hide()));
}

void DailyTask::OnShow() {
    const ActivityDailyTask& model = *ActivityDailyTask::inst();
    const Ref<Node> content = scrooView->content;
    Utils::ClearChildren(content, false);
    // The first child is the template for the rows, so it has to outlast the clearing above. It
    // stays inactive, and each copy is switched on by itself.
    const Ref<Node> row = content->Child(0);
    row->SetActive(false);
    for (size_t i = 0; i < model.items.size(); ++i) {
        const Ref<Node> copy = row->Clone(content);
        copy->SetActive(true);
        const Ref<DailyTaskItem> item = copy->Get<DailyTaskItem>();
        // Rows enter one after another, 0.05 s apart.
        item->animDelay = 0.05f * static_cast<float>(i);
        item->SetData(model.items[i]);
    }
    activeValue->text = std::to_string(model.activeValue);
    slider->SetValueSilently(CaclPercent(model.activeValue, Threshold(kBigBox)));
    RefreshBoxes();
}

void DailyTask::RefreshBoxes() {
    const ActivityDailyTask& model = *ActivityDailyTask::inst();
    for (int i = 0; i < ActivityDailyTask::kBoxes && i < std::ssize(boxes); ++i) {
        const Ref<Node> box = boxes[i]->GetNode();
        // Stopped first, because this runs again on each update and claim, and a second endless
        // pulse would otherwise be added to the first.
        StopAllActions(box);
        if (model.rewardStatue[i] == 1) {
            RunAction(box, GAction::RepeatForever(GAction::Sequence(GAction::ScaleTo(0.75f, 0.33f, 0.33f, 1),
                                                                    GAction::ScaleTo(0.75f, 0.28f, 0.28f, 1),
                                                                    GAction::ScaleTo(0.5f, 0.3f, 0.3f, 1))));
            bubbles[i]->SetActive(true);
        } else {
            bubbles[i]->SetActive(false);
            // A pulse may have been stopped at any size, so the resting scale is put back by hand.
            box->SetLocalScale({0.3f, 0.3f, 1});
        }
        const bool open = model.rewardStatue[i] == 2;
        // The first four boxes share the common pictures; the fifth has its own in the activity's
        // atlas.
        boxes[i]->sprite =
            i < 4 ? Asset::LoadSprite("atlas_common", open ? "common_task_box_open" : "common_task_box_close")
                  : Asset::LoadSprite(kAtlas, open ? "icon_box_open" : "icon_box_close");
    }
}

// The reward popup takes no empty list.
static void ShowGifts() {
    // These are the gifts of the last reward reply, whichever box it was for.
    const std::vector<MsgGiftItem>& gifts = ActivityDailyTask::inst()->gifts;
    if (!gifts.empty()) GameReward::Inst().ShowReward(gifts, std::nullopt, true);
}

void DailyTask::OnBoxReward() {
    RefreshBoxes();
    ShowGifts();
}

// A box that can be claimed is claimed as its toggle goes on, and its tip stays closed; in every
// other case the tip follows the toggle. The index counts from 0 and the level sent from 1, so
// index 2 claims level 3. Index 4 sends nothing here but opens the lottery window, which makes the
// claim itself.
void DailyTask::OnToggle(int index, bool on) {
    anyTogglesClicked = true;
    const ActivityDailyTask& model = *ActivityDailyTask::inst();
    if (on && index >= 0 && index < ActivityDailyTask::kBoxes && model.rewardStatue[index] == 1) {
        if (index == kBigBox - 1) {
            UIPopup::Load("ui_activity_daily_task", "lottery");
        } else {
            NetSender::SendFishMsg("daily_quest", "reward", {{"rewardLevel", index + 1}});
        }
        return;
    }
    if (index >= 0 && index < std::ssize(tips)) tips[index]->SetActive(on);
}

// A release of the pointer with no toggle change since the last one counts as a touch elsewhere
// and closes all tips.
void DailyTask::OnUpdate() {
    if (!Input::PointerWentUp()) return;
    if (!anyTogglesClicked) {
        toggleGroup->SetAllOff();
        for (const Ref<Node>& tip : tips) tip->SetActive(false);
    }
    // Cleared last, so that a change reported while the toggles are switched off above does not
    // count for the next release.
    anyTogglesClicked = false;
}

// The lottery

void DailyTaskLottery::Describe(Class<DailyTaskLottery>& c) {
    c.Base<WindowBase>()
        .Field("loopFlash", &DailyTaskLottery::loopFlash)
        .Field("icons", &DailyTaskLottery::icons)
        .Field("counts", &DailyTaskLottery::counts)
        .Field("btnGo", &DailyTaskLottery::btnGo)
        .Field("countdown", &DailyTaskLottery::countdown)
        .Field("txt", &DailyTaskLottery::txt)
        .RuntimeField("seconds", &DailyTaskLottery::seconds)
        .Method("OnBtnGo", &DailyTaskLottery::OnBtnGo);
}

void DailyTaskLottery::OnEnable() {
    EventCenter::Listen(Events::EVT_DAILY_BOX_BIGREWARD, {this, &DailyTaskLottery::OnBigReward});
}

void DailyTaskLottery::OnDisable() {
    EventCenter::Ignore(Events::EVT_DAILY_BOX_BIGREWARD, {this, &DailyTaskLottery::OnBigReward});
}

void DailyTaskLottery::OnStart() {
    for (int k = 0; k < kSlots; ++k) {
        const auto row = Config::GetDailyQuestLucky(k + 1);
        if (!row) continue;
        if (k < std::ssize(icons)) icons[k]->sprite = Asset::LoadSprite("atlas_icon", row->icon);
        // An amount below 1 leaves the label blank, so that the slot shows its icon alone.
        if (k < std::ssize(counts)) counts[k]->text = row->number < 1 ? std::string() : std::to_string(row->number);
    }
    countdown->text = std::to_string(seconds);
    Schedule::Every(1, 1, {this, &DailyTaskLottery::Tick});
}

// At 0 the window presses its own button, so the claim goes out even when the player does nothing.
void DailyTaskLottery::Tick() {
    seconds -= 1;
    countdown->text = std::to_string(seconds);
    if (seconds < 1) OnBtnGo();
}

void DailyTaskLottery::OnBtnGo() {
    // Ends the countdown for a press by hand as well; otherwise it would run out later and send
    // the claim a second time.
    Schedule::Cancel({this, &DailyTaskLottery::Tick});
    countdown->GetNode()->SetActive(false);
    txt->GetNode()->SetActive(false);
    btnGo->interactable = false;
    NetSender::SendFishMsg("daily_quest", "reward", {{"rewardLevel", kBigBox}});
    // Without an answer the button comes back, so that the player can claim again or leave.
    Schedule::After(kRetrySeconds, {this, &DailyTaskLottery::GiveUp});
}

void DailyTaskLottery::GiveUp() { btnGo->interactable = true; }

void DailyTaskLottery::OnBigReward(int position) {
    // The answer has come, so the button must stay disabled during the roll and not be given back
    // by the retry timer.
    Schedule::Cancel({this, &DailyTaskLottery::GiveUp});
    // A position outside the eight slots cannot be rolled to; the gifts are then shown at once.
    if (position >= 1 && position <= kSlots) {
        loopFlash->Run(1, position, 4, 4, false);
        // The gifts wait 8 s from the start of the roll, so as not to give away the result.
        Schedule::After(kBigRewardSeconds, {this, &DailyTaskLottery::Finish});
    } else {
        Finish();
    }
}

void DailyTaskLottery::Finish() {
    ShowGifts();
    WindowBase::CloseWindow();
    // Makes the page redraw its boxes, where the big one now shows the state that the reward reply
    // put into the model.
    EventCenter::Trigger(Events::EVT_DAILY_RELOAD);
}

void RegisterDailyTask() {
    Register<DailyTaskItem, DailyTask, DailyTaskLottery>();
    // The handlers belong to no page or window, so the model is kept up to date even while neither
    // is open.
    NetCenter::Listen(Messages::daily_quest_update, OnMsgDailyQuestUpdate);
    NetCenter::Listen(Messages::daily_quest_reward, OnMsgDailyQuestReward);
}

}  // namespace Fish
