/*
 * Runs the client side of a board-game event: the board's window, the list of levels, the entry
 * panel, the lobby and table buttons, and the dice that fly from a caught fish to a button. The
 * parts share the static MonopolyData, reading the current mission, prizes and time left from it,
 * and they refresh on EventCenter events. The windows and buttons begin listening before they send
 * their requests, then redraw when the replies arrive. A drop travels from OnInfo through
 * LaunchDroppedDice into MonopolyItem, which credits the dice as its flight ends.
 * RegisterBoardGame makes the types known to the scene registry and sets up the related handlers.
 */
#include "plugin/activities/events/board/monopoly.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/activities/common/activity_tips.h"
#include "plugin/activities/events/board/monopoly_board.h"
#include "plugin/activities/events/board/monopoly_handlers.h"
#include "plugin/activities/events/board/monopoly_reward.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/config/activity_rows.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/core/widgets/roll_widgets.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/messages/monopoly_records.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/event_requests.h"
#include "plugin/net/requests/pinball_requests.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_monopoly";
constexpr const char* kAtlas = "atlas_monopoly";
// These cameras are looked up in the scene by name, so the strings must match the node names
// there.
constexpr const char* kCameras[] = {"Camera_Main", "Camera_Effect", "Camera_EffectBloom"};
constexpr float kCamerasOffSeconds = 0.5f;
constexpr float kDropCreditSeconds = 30;
constexpr float kFlightSpeed = 750;  // UI units a second.
// Copy i waits i times this gap before it flies, so the dice arrive one after another: the third
// die sets off 0.4 s after the first.
constexpr float kCopyGapSeconds = 0.2f;
/// A die shows after half a second, swells and settles, and then sets off.
constexpr float kLandingStart = 0.5f + 0.45f + 0.2f;
constexpr float kDayFrom = 86400;
/// The event counts as over a second after its time has run out.
constexpr float kOverAt = -1;

// The count comes from the player's item store and not from MonopolyData, which is why the dice
// labels also refresh on EVT_ITEM_INFO_CHG.
int Dice() { return HandlerPlayerProperty::inst()->GetItemCount(ItemId::MONOPOLY_DICE); }

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

/// Percent of a ratio, rounded half to even.
std::string RoundedPercent(double ratio) { return std::to_string(RoundToInt(ratio * 100)) + "%"; }

// Missions count from 1 and the prize table from 0, so mission 1 reads entry 0. A mission of 0 or
// one past the table's end logs a warning and gives null, which callers must handle.
const MonopolyData::Rewards* MissionPrize(int missionId) {
    const int index = missionId - 1;
    if (index < 0 || index >= std::ssize(MonopolyData::mission_rewards)) {
        Log::Warning("The board game has no prize for mission {0}", missionId);
        return nullptr;
    }
    return &MonopolyData::mission_rewards[index];
}

// Prefers the view layer and falls back to the canvas while no view is set.
Ref<Node> UIRoot() { return UI::view ? UI::view : UI::canvas; }

void TellOver(bool& over) {
    if (over) return;
    MonopolyData::activityLeftSecond -= FrameClock::Delta();
    if (MonopolyData::activityLeftSecond > kOverAt) return;
    over = true;
    EventCenter::Trigger(Events::EVT_MONOPOLY_ACTIVITY_OVER);
}

/// Showing an effect again plays it from its start.
void RestartEffect(const Ref<Node>& effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

// The common way in for the lobby button and both docks, so a click is reported the same way from
// each of them.
void OpenFromDock() {
    BI::ReportBiJustOnce(BIEvents::CLICK_MONOPOLY_ICON);
    Monopoly::Open();
}

// Starts the flight for a record that names a fish; a fishId below 1 means there is nothing to
// fly. The credit is registered first because the flight needs its id: MonopolyItem hands that id
// back through EVENT_ADD_PROPERTY when the dice arrive.
void LaunchDroppedDice(const MsgMonopolyInfo& record, const Ref<Node>& dock, const Callback<>* landed) {
    if (record.fishId < 1) return;
    const int evtId = HandlerPlayerProperty::inst()->RegisterPropertyEvent(kDropCreditSeconds, record.drop_count,
                                                                           ItemId::MONOPOLY_DICE);
    if (const Ref<MonopolyItem> flight = Asset::LoadPrefab<MonopolyItem>(UIRoot(), kBundle, "monopoly_item")) {
        flight->Init(evtId, dock, record.drop_count, record.fishId, landed);
    }
}

}  // namespace

void Monopoly::Describe(Class<Monopoly>& c) {
    c.Base<WindowBase>()
        .Field("singlePoolText", &Monopoly::singlePoolText)
        .Field("doublePoolText", &Monopoly::doublePoolText)
        .Field("doublePoolItemImage", &Monopoly::doublePoolItemImage)
        .Field("doublePoolItemText", &Monopoly::doublePoolItemText)
        .Field("singleTitleReward", &Monopoly::singleTitleReward)
        .Field("doubleTitleReward", &Monopoly::doubleTitleReward)
        .Field("additionText", &Monopoly::additionText)
        .Field("itemText", &Monopoly::itemText)
        .Field("titleImage", &Monopoly::titleImage)
        .Field("dailyRewardSliderImage", &Monopoly::dailyRewardSliderImage)
        .Field("dailyRewardSliderText", &Monopoly::dailyRewardSliderText)
        .Field("monoRoot", &Monopoly::monoRoot)
        .Field("map", &Monopoly::map)
        .Field("board", &Monopoly::board)
        .Field("getDiceDot", &Monopoly::getDiceDot)
        .Field("diceCount", &Monopoly::diceCount)
        .RuntimeField("autoGetDailyTask", &Monopoly::autoGetDailyTask)
        .RuntimeField("manualClose", &Monopoly::manualClose)
        .Method("OnBtnClose", &Monopoly::OnBtnClose)
        .Method("OnBtnLevel", &Monopoly::OnBtnLevel)
        .Method("OnBtnGetDice", &Monopoly::OnBtnGetDice)
        .Method("OnBtnDailyReward", &Monopoly::OnBtnDailyReward)
        .Static("Open", &Monopoly::Open)
        .Static("CheckRewardGangZhu", &Monopoly::CheckRewardGangZhu);
}

void Monopoly::Open() { UIPopup::Load<Monopoly>(kBundle, "monopoly"); }

// Sends one request per matching entry, so a prize that lists the item twice sends two. Other
// items are passed over.
void Monopoly::CheckRewardGangZhu(const MonopolyData::Rewards& items) {
    for (const MonoPolyRewardItem& item : items) {
        if (item.itemId == ItemId::GANGZHU) NetSender::SendBallInkoHeatProInfo(false);
    }
}

// The season picks both tracks: curBgm plays while the window is open, and fromBgm is kept for
// OnDestroy. The listeners come before the two requests at the end, so that no reply can find the
// window deaf.
void Monopoly::OnEnable() {
    const bool christmas = Me::cake_blessing_type == "christmas";
    fromBgm = christmas ? "activity_bgm_christmas" : "activity_bgm_anniversary";
    curBgm = christmas ? "activity_bgm_monopoly" : "activity_anniversary_bgm_monopoly";
    EventCenter::Listen(Events::EVT_MONOPOLY_MAP, {this, &Monopoly::OnMap});
    EventCenter::Listen(Events::EVT_MONOPOLY_ADDITION_CHANGE, {this, &Monopoly::OnAdditionChange});
    EventCenter::Listen(Events::EVT_MONOPOLY_ITEM_CHANGE, {this, &Monopoly::ShowDice});
    EventCenter::Listen(Events::EVT_ITEM_INFO_CHG, {this, &Monopoly::ShowDice});
    EventCenter::Listen(Events::EVT_MONOPOLY_NOTIFY_DAILY_REWARD, {this, &Monopoly::OnDailyReward});
    EventCenter::Listen(Events::EVT_MONOPOLY_CLOSE, {this, &Monopoly::CloseWindow});
    EventCenter::Listen(Events::EVT_MONOPOLY_GET_TASK_INFO, {this, &Monopoly::OnTaskInfo});
    EventCenter::Listen(Events::EVT_MONOPOLY_GET_TASK_REWARD, {this, &Monopoly::ShowDice});
    Audio::SetParameterEffect(curBgm);
    NetSender::SendFishMsg("game", "monopoly_map");
    NetSender::MonopolyGetTaskInfo();
}

// Has to mirror OnEnable entry by entry, since a listener left behind would still point at this
// window. It also turns the scene cameras that CamerasOff hid back on, however the window was
// closed.
void Monopoly::OnDisable() {
    EventCenter::Ignore(Events::EVT_MONOPOLY_MAP, {this, &Monopoly::OnMap});
    EventCenter::Ignore(Events::EVT_MONOPOLY_ADDITION_CHANGE, {this, &Monopoly::OnAdditionChange});
    EventCenter::Ignore(Events::EVT_MONOPOLY_ITEM_CHANGE, {this, &Monopoly::ShowDice});
    EventCenter::Ignore(Events::EVT_ITEM_INFO_CHG, {this, &Monopoly::ShowDice});
    EventCenter::Ignore(Events::EVT_MONOPOLY_NOTIFY_DAILY_REWARD, {this, &Monopoly::OnDailyReward});
    EventCenter::Ignore(Events::EVT_MONOPOLY_CLOSE, {this, &Monopoly::CloseWindow});
    EventCenter::Ignore(Events::EVT_MONOPOLY_GET_TASK_INFO, {this, &Monopoly::OnTaskInfo});
    EventCenter::Ignore(Events::EVT_MONOPOLY_GET_TASK_REWARD, {this, &Monopoly::ShowDice});
    for (const Ref<Node>& camera : cameras_) {
        // A stored camera may have gone with its scene in the meantime, hence the check.
        if (camera) camera->SetActive(true);
    }
}

void Monopoly::OnDestroy() {
    // The window's music always stops; the hub's comes back after the player closed it.
    Audio::StopEffect(curBgm);
    // manualClose is set only by OnBtnClose here, so a window closed by an error code or by
    // EVT_MONOPOLY_CLOSE does not restart the hub's music by itself.
    if (manualClose) Audio::SetParameterEffect(fromBgm);
}

void Monopoly::OnMap(std::shared_ptr<MsgMonopolyMap> record) {
    // A failed reply closes the window: without a map there is no board to show.
    if (record->code != 0) return Destroy(GetNode());
    if (monoRoot) monoRoot->SetActive(true);
    // The cameras go off half a second after the board appears. Each successful reply queues this
    // again, so CamerasOff has to cope with repeated calls.
    Tween::Sequence(GetNode()).AppendInterval(kCamerasOffSeconds).AppendCallback({this, &Monopoly::CamerasOff});
    ShowPool();
    ShowAddition();
    // Without a config row for the mission, the title keeps its present sprite.
    if (const auto level = Config::GetConfigMonopoly(MonopolyData::missionId); level && titleImage) {
        titleImage->sprite = Asset::LoadSprite(kAtlas, level->level_title);
    }
    ShowDice();
}

// Shows the current mission's prize in one of two layouts: one item uses the single title, two or
// more use the double title with the first two items. A missing or empty prize hides both.
void Monopoly::ShowPool() {
    const MonopolyData::Rewards* prize = MissionPrize(MonopolyData::missionId);
    const bool single = prize && prize->size() == 1, twice = prize && prize->size() >= 2;
    if (singleTitleReward) singleTitleReward->SetActive(single);
    if (doubleTitleReward) doubleTitleReward->SetActive(twice);
    if (single) UIRollNumber::Play(singlePoolText, prize->front().itemCount);
    if (!twice) return;
    UIRollNumber::Play(doublePoolText, prize->front().itemCount);
    // The second item is drawn as an icon with its own text, while the first is a rolling number.
    MonopolyReward::GetRewardIcon(prize->at(1), doublePoolItemImage, doublePoolItemText);
}

// The addition is a ratio, so 0.15 reads "15%". At zero the text's parent is hidden, which takes
// whatever surrounds the number with it.
void Monopoly::ShowAddition() {
    SetText(additionText, RoundedPercent(MonopolyData::addition));
    if (additionText) additionText->GetNode()->Parent()->SetActive(MonopolyData::addition != 0);
}

// The pool is redrawn along with the percentage, so its number rolls again whenever the addition
// changes.
void Monopoly::OnAdditionChange() {
    ShowPool();
    ShowAddition();
}

// Serves four different events, none of whose data it needs, because it reads the current count
// afresh.
void Monopoly::ShowDice() { SetText(itemText, Config::StrFormat("string_shengyucishu", Dice())); }

// Draws the day's progress in dice spent: 30 of 40 fills the bar to 0.75 and reads "75%". When the
// goal is met exactly and the prize is not yet taken, it can open the prize panel by itself.
void Monopoly::OnDailyReward() {
    const int spent = MonopolyData::dailyRewardDayUseCount, total = MonopolyData::dailyRewardTotalCount;
    // A day without a goal shows an empty bar.
    const float fill = total > 0 ? static_cast<float>(spent) / total : 0;
    SetText(dailyRewardSliderText, RoundedPercent(fill));
    if (dailyRewardSliderImage) dailyRewardSliderImage->fillAmount = fill;
    if (spent == total && !MonopolyData::alreadyGet && autoGetDailyTask) {
        // Cleared before the panel loads, so a further notice with the same numbers does not open
        // a second one.
        autoGetDailyTask = false;
        OnBtnDailyReward();
    }
}

// Adds up the dice that wait in finished but unclaimed tasks. A task at 5 of 5 worth 3 dice and
// one at 2 of 4 worth 6 give a count of 3 and a lit dot. A record without items counts as an empty
// list, which turns the dot off and shows 0.
void Monopoly::OnTaskInfo(std::shared_ptr<MsgMonopolyGetTaskInfo> record) {
    int waiting = 0;
    bool any = false;
    for (const auto& task : record->items.value_or(std::vector<MsgMonopolyGetTaskInfo::Item>{})) {
        if (task.curValue < task.maxValue || task.rewarded) continue;
        waiting += task.itemCount;
        // Kept apart from the sum, so a finished task worth no dice still lights the dot.
        any = true;
    }
    if (getDiceDot) getDiceDot->SetActive(any);
    SetText(diceCount, std::to_string(waiting));
}

// Hides the scene cameras while the board is up and remembers them for OnDisable.
void Monopoly::CamerasOff() {
    for (const char* name : kCameras) {
        // A camera already stored is skipped, which keeps each name in the list once however often
        // the map is answered.
        const bool remembered =
            std::ranges::any_of(cameras_, [name](const Ref<Node>& c) { return c && c->Name() == name; });
        if (remembered) continue;
        // A camera that the scene does not have is simply left out, and a later call looks for it
        // again.
        if (const Ref<Node> camera = Scene::Find(name)) {
            cameras_.push_back(camera);
            camera->SetActive(false);
        }
    }
}

void Monopoly::OnBtnClose() {
    // Must be set by the time OnDestroy runs, because that is where it decides whether the hub's
    // music returns.
    manualClose = true;
    Destroy(GetNode());
    // The seasonal hubs come with their season's content; without it the board simply closes.
    const bool christmas = Me::cake_blessing_type == "christmas";
    const std::string_view hub = christmas ? "ui_christmas" : "ui_anniversary";
    if (Asset::HasBundle(hub)) UIPopup::Load(hub, christmas ? "christmas_entry" : "anniversary_main");
}

// This panel and the two below are loaded under the window's own node, so they go away together
// with it.
void Monopoly::OnBtnLevel() { Asset::LoadPrefab(GetNode(), kBundle, "monopoly_level"); }

void Monopoly::OnBtnGetDice() { Asset::LoadPrefab(GetNode(), kBundle, "monopoly_get_dice"); }

void Monopoly::OnBtnDailyReward() { Asset::LoadPrefab(GetNode(), kBundle, "monopoly_treasure"); }

void MonopolyLevelItem::Describe(Class<MonopolyLevelItem>& c) {
    c.Field("button", &MonopolyLevelItem::button)
        .Field("oneGo", &MonopolyLevelItem::oneGo)
        .Field("twoGo", &MonopolyLevelItem::twoGo)
        .Field("levelRewardText_one", &MonopolyLevelItem::levelRewardText_one)
        .Field("levelRewardText_two", &MonopolyLevelItem::levelRewardText_two)
        .Field("levelRewardImage_two", &MonopolyLevelItem::levelRewardImage_two)
        .Field("levelRewardImageText_two", &MonopolyLevelItem::levelRewardImageText_two)
        .Field("stateIcon", &MonopolyLevelItem::stateIcon)
        .Field("bgImage", &MonopolyLevelItem::bgImage)
        .Field("titleImage", &MonopolyLevelItem::titleImage)
        .RuntimeField("level", &MonopolyLevelItem::level)
        .Method("Init", &MonopolyLevelItem::Init)
        .Method("OnBtnEnter", &MonopolyLevelItem::OnBtnEnter);
}

// Fills one row of the level list. The state follows from the current mission: at mission 3, level
// 2 is finished, level 3 can be entered and level 4 is locked.
void MonopolyLevelItem::Init(int value) {
    level = value;
    const State state = level < MonopolyData::missionId    ? State::finished
                        : level == MonopolyData::missionId ? State::enterable
                                                           : State::locking;
    // The state's numeric value is the index of its icon, so the icons must be stored in the order
    // of the State values. Exactly the matching icon is left on.
    for (int i = 0; i < std::ssize(stateIcon); ++i) {
        if (stateIcon[i]) stateIcon[i]->SetActive(i == static_cast<int>(state));
    }
    // A level without a config row keeps the pictures of the prefab.
    if (const auto row = Config::GetConfigMonopoly(level)) {
        if (bgImage) bgImage->sprite = Asset::LoadSprite(kAtlas, row->level_image);
        if (titleImage) titleImage->sprite = Asset::LoadSprite(kAtlas, row->level_item_title_image);
    }
    const MonopolyData::Rewards* prize = MissionPrize(level);
    // A missing prize is passed as an empty list, which makes ShowPrize hide both layouts.
    MonopolyLevel::ShowPrize(prize ? *prize : MonopolyData::Rewards{}, oneGo, twoGo, levelRewardText_one,
                             levelRewardText_two, levelRewardImage_two, levelRewardImageText_two);
}

void MonopolyLevelItem::OnBtnEnter() {
    if (const Ref<Node> parent = GetNode()->Parent()) Destroy(parent);
}

void MonopolyLevel::Describe(Class<MonopolyLevel>& c) {
    c.Field("oneGo", &MonopolyLevel::oneGo)
        .Field("twoGo", &MonopolyLevel::twoGo)
        .Field("levelRewardText_one", &MonopolyLevel::levelRewardText_one)
        .Field("levelRewardText_two", &MonopolyLevel::levelRewardText_two)
        .Field("levelRewardImage_two", &MonopolyLevel::levelRewardImage_two)
        .Field("levelRewardImageText_two", &MonopolyLevel::levelRewardImageText_two)
        .Field("timeCounterText", &MonopolyLevel::timeCounterText)
        .Field("content", &MonopolyLevel::content)
        .RuntimeField("isTimeOver", &MonopolyLevel::isTimeOver)
        .Method("OnClickClose", &MonopolyLevel::OnClickClose);
}

// Shared by the level rows and the final prize, so it works only on the nodes passed in. One item
// uses the first layout; two or more use the second with items 0 and 1, and further items are not
// shown. An empty list hides both and leaves the texts untouched.
void MonopolyLevel::ShowPrize(const MonopolyData::Rewards& items, const Ref<Node>& oneGo, const Ref<Node>& twoGo,
                              const Ref<Text>& oneText, const Ref<Text>& twoText, const Ref<Image>& twoImage,
                              const Ref<Text>& twoImageText) {
    if (oneGo) oneGo->SetActive(items.size() == 1);
    if (twoGo) twoGo->SetActive(items.size() >= 2);
    if (items.size() == 1) SetText(oneText, Utils::GetGainNumberString(items[0].itemCount));
    if (items.size() < 2) return;
    SetText(twoText, Utils::GetGainNumberString(items[0].itemCount));
    MonopolyReward::GetRewardIcon(items[1], twoImage, twoImageText);
}

// From a full day upwards only whole days are shown, rounded down: 90000 s gives 1 day and 172800
// s gives 2. Below 86400 s the clock format takes over.
std::string MonopolyLevel::TimeLeft(float seconds) {
    if (seconds >= kDayFrom) return Format(Config::Str("{0}天"), static_cast<int64_t>(seconds / kDayFrom));
    return MonopolyDailyReward::Clock(seconds);
}

void MonopolyLevel::OnEnable() { EventCenter::Listen(Events::EVT_MONOPOLY_MAP, {this, &MonopolyLevel::OnMap}); }

// The first build uses what MonopolyData holds already; this window sends no request of its own
// and rebuilds when a map reply comes in.
void MonopolyLevel::OnStart() { Rebuild(); }

void MonopolyLevel::OnDisable() { EventCenter::Ignore(Events::EVT_MONOPOLY_MAP, {this, &MonopolyLevel::OnMap}); }

// Unlike the board's window, a failed reply leaves this list as it is.
void MonopolyLevel::OnMap(std::shared_ptr<MsgMonopolyMap> record) {
    if (record->code == 0) Rebuild();
}

// Builds the whole list anew from the mission table, then shows the final prize, which is
// refreshed even if the list has no container.
void MonopolyLevel::Rebuild() {
    if (content) {
        for (const Ref<Node>& row : content->Children()) {
            // Detached before it is destroyed, so that an old row no longer counts as a child of
            // the list while the new ones are added.
            row->SetParent(nullptr);
            Destroy(row);
        }
        std::vector<Ref<MonopolyLevelItem>> done;
        for (int level = 1; level <= std::ssize(MonopolyData::mission_rewards); ++level) {
            const Ref<MonopolyLevelItem> row = Asset::LoadPrefab<MonopolyLevelItem>(content, kBundle, "item");
            if (!row) continue;
            row->GetNode()->SetName("level_" + std::to_string(level));
            row->Init(level);
            // The row knows nothing of this window, so the step that closes the window is attached
            // here.
            if (row->button) row->button->onClick.Add({this, [this] { Destroy(GetNode()); }});
            if (level < MonopolyData::missionId) done.push_back(row);
        }
        // Finished levels go to the end in their own order, which brings the current one to the
        // top: with five levels at mission 3 the list reads 3, 4, 5, 1, 2. They are moved only
        // after the loop, because rows created later would otherwise land behind them.
        for (const Ref<MonopolyLevelItem>& row : done) row->GetNode()->SetAsLastSibling();
    }
    ShowPrize(MonopolyData::finalRewards, oneGo, twoGo, levelRewardText_one, levelRewardText_two, levelRewardImage_two,
              levelRewardImageText_two);
}

// Only reads the shared countdown, which TellOver lowers from the lobby button and the dock. Once
// it reaches zero, the label keeps its last text and isTimeOver is raised.
void MonopolyLevel::OnUpdate() {
    if (MonopolyData::activityLeftSecond <= 0) {
        isTimeOver = true;
        return;
    }
    SetText(timeCounterText, TimeLeft(MonopolyData::activityLeftSecond));
}

void MonopolyLevel::OnClickClose() {
    Audio::PlayEffect("window_hide");
    Destroy(GetNode());
}

void MonopolyStartPanel::Describe(Class<MonopolyStartPanel>& c) {
    c.Field("toggle", &MonopolyStartPanel::toggle)
        .Field("counterText", &MonopolyStartPanel::counterText)
        .Method("OnClickEnter", &MonopolyStartPanel::OnClickEnter)
        .Method("OnClickClose", &MonopolyStartPanel::OnClickClose);
}

// The count is taken once and does not follow later changes.
void MonopolyStartPanel::OnStart() { SetText(counterText, std::to_string(Dice())); }

// Both ways out store the toggle, so the player's choice holds whether or not the board is
// entered. The board is loaded before this panel is destroyed, and under the UI root, so it does
// not go with the panel.
void MonopolyStartPanel::OnClickEnter() {
    if (toggle) Me::isShowMonopolyPanel = toggle->IsOn();
    Asset::LoadPrefab(UIRoot(), kBundle, "monopoly");
    Destroy(GetNode());
}

void MonopolyStartPanel::OnClickClose() {
    if (toggle) Me::isShowMonopolyPanel = toggle->IsOn();
    Destroy(GetNode());
}

void MonopolyLobbyBtn::Describe(Class<MonopolyLobbyBtn>& c) {
    c.RuntimeField("isActivityOver", &MonopolyLobbyBtn::isActivityOver)
        .Method("OnBtnMonopolyLobby", &MonopolyLobbyBtn::OnBtnMonopolyLobby);
}

// Asks for the map at once, without waiting for a click.
void MonopolyLobbyBtn::OnStart() { NetSender::SendFishMsg("game", "monopoly_map"); }

void MonopolyLobbyBtn::OnUpdate() { TellOver(isActivityOver); }

// The lobby resource group is brought up to date first; the board opens from OnSynced, and only if
// that succeeded.
void MonopolyLobbyBtn::OnBtnMonopolyLobby() { Res::SyncGroups({}, {this, &MonopolyLobbyBtn::OnSynced}, {"lobby"}); }

void MonopolyLobbyBtn::OnSynced(bool ok) {
    if (ok) OpenFromDock();
}

void MonopolyDock::Describe(Class<MonopolyDock>& c) {
    c.Field("slider", &MonopolyDock::slider)
        .Field("leftSpin", &MonopolyDock::leftSpin)
        .Field("percent", &MonopolyDock::percent)
        .Field("DropEffect", &MonopolyDock::DropEffect)
        .RuntimeField("isActivityOver", &MonopolyDock::isActivityOver)
        .Method("OnBtnMonopoly", &MonopolyDock::OnBtnMonopoly)
        .Method("SetOnPositionEffect", &MonopolyDock::SetOnPositionEffect);
}

// A total of zero gives an empty bar instead of a division by zero. The result is not limited
// here, so 5 of 4 gives 1.25.
float MonopolyDock::BarFill(int value, int total) {
    return total != 0 ? static_cast<float>(value) / static_cast<float>(total) : 0;
}

// Shows the values at hand first and then asks for fresh ones. The listeners last from here to
// OnDestroy, so hiding the dock in between does not cut it off from its events.
void MonopolyDock::OnStart() {
    Refresh();
    EventCenter::Listen(Events::EVT_MONOPOLY_INFO, {this, &MonopolyDock::OnInfo});
    EventCenter::Listen(Events::EVT_MONOPOLY_ITEM_CHANGE, {this, &MonopolyDock::Refresh});
    EventCenter::Listen(Events::EVT_ITEM_INFO_CHG, {this, &MonopolyDock::Refresh});
    // Called for each die that lands. It is a member because LaunchDroppedDice takes the
    // callback's address and not a copy.
    itemDrop = {this, &MonopolyDock::SetOnPositionEffect};
    NetSender::SendFishMsg("game", "monopoly_map");
}

void MonopolyDock::OnDestroy() {
    EventCenter::Ignore(Events::EVT_MONOPOLY_INFO, {this, &MonopolyDock::OnInfo});
    EventCenter::Ignore(Events::EVT_MONOPOLY_ITEM_CHANGE, {this, &MonopolyDock::Refresh});
    EventCenter::Ignore(Events::EVT_ITEM_INFO_CHG, {this, &MonopolyDock::Refresh});
}

// Also the handler of both item events, which change the dice count while the bar may stay the
// same.
void MonopolyDock::Refresh() {
    const float fill = BarFill(MonopolyData::spinBarValue, MonopolyData::spinBarTotal);
    if (slider) slider->fillAmount = fill;
    SetText(leftSpin, std::to_string(Dice()));
    // The percentage is cut off, not rounded, so 2 of 3 reads "66%". The clamp keeps an overfull
    // bar at "100%".
    SetText(percent, std::to_string(std::clamp(static_cast<int>(fill * 100), 0, 100)) + "%");
}

// The bar is refreshed for every record, while dice fly only if the record names a fish.
void MonopolyDock::OnInfo(std::shared_ptr<MsgMonopolyInfo> record) {
    Refresh();
    LaunchDroppedDice(*record, GetNode(), &itemDrop);
}

void MonopolyDock::OnUpdate() {
    // Once the end is announced the countdown stops here, and the request below goes out a single
    // time, in the frame in which TellOver raises the flag.
    if (isActivityOver) return;
    TellOver(isActivityOver);
    if (isActivityOver) NetSender::SendFishMsg("game", "new_activity");
}

void MonopolyDock::OnBtnMonopoly() { OpenFromDock(); }

void MonopolyDock::SetOnPositionEffect() { RestartEffect(DropEffect); }

void MonopolyAnniversaryDock::Describe(Class<MonopolyAnniversaryDock>& c) {
    c.Field("DropEffect", &MonopolyAnniversaryDock::DropEffect)
        .RuntimeField("isActivityOver", &MonopolyAnniversaryDock::isActivityOver)
        .Method("OnBtnMonopoly", &MonopolyAnniversaryDock::OnBtnMonopoly)
        .Method("SetOnPositionEffect", &MonopolyAnniversaryDock::SetOnPositionEffect);
}

// This dock has neither a bar nor a dice label, so the info event is the only one it follows.
void MonopolyAnniversaryDock::OnStart() {
    EventCenter::Listen(Events::EVT_MONOPOLY_INFO, {this, &MonopolyAnniversaryDock::OnInfo});
    itemDrop = {this, &MonopolyAnniversaryDock::SetOnPositionEffect};
    NetSender::SendFishMsg("game", "monopoly_map");
}

void MonopolyAnniversaryDock::OnDestroy() {
    EventCenter::Ignore(Events::EVT_MONOPOLY_INFO, {this, &MonopolyAnniversaryDock::OnInfo});
}

void MonopolyAnniversaryDock::OnInfo(std::shared_ptr<MsgMonopolyInfo> record) {
    LaunchDroppedDice(*record, GetNode(), &itemDrop);
}

void MonopolyAnniversaryDock::OnBtnMonopoly() { OpenFromDock(); }

void MonopolyAnniversaryDock::SetOnPositionEffect() { RestartEffect(DropEffect); }

void MonopolyItem::Describe(Class<MonopolyItem>& c) {
    c.Field("itemGo", &MonopolyItem::itemGo)
        .RuntimeField("itemCount", &MonopolyItem::itemCount)
        .RuntimeField("fishId", &MonopolyItem::fishId)
        .RuntimeField("flyTime", &MonopolyItem::flyTime)
        .RuntimeField("evtId", &MonopolyItem::evtId)
        .Method("OnEffectFinished", &MonopolyItem::OnEffectFinished);
}

// Prepares the whole flight: it finds both ends, starts one timed copy per die, and schedules the
// credit and the clean-up. The node must already be in its place in the UI, since the target is
// converted into its local space.
void MonopolyItem::Init(int credit, const Ref<Node>& node, int count, int fish, const Callback<>* landed) {
    const Ref<Node> root = GetNode();
    // The dock and the fish, in the flight's own space.
    destPos = (node ? root->ToLocal(node->WorldPosition()).xy() : Vec2{}) + Vec2{-30, 0};
    // Without a game view or with the fish already gone, the dice start from the flight's own
    // origin.
    fishPos = {};
    if (GameView::inst) {
        if (const Ref<FishView> fishView = GameView::inst->GetFishByFishId(fish)) {
            fishPos = Position::View2UI(fishView->GetNode()->WorldPosition().xy());
        }
    }
    // The time follows the distance, so the speed stays the same: 1500 units take 2 s.
    flyTime = (destPos - fishPos).Length() / kFlightSpeed;
    // The full count is kept, although no more than kMaxCopies dice are drawn.
    itemCount = count;
    evtId = credit;
    fishId = fish;
    // The prefab's die is only a pattern: it stays hidden and its clones fly.
    if (itemGo) itemGo->SetActive(false);
    const int copies = std::min(count, kMaxCopies);
    for (int i = 0; i < copies && itemGo; ++i) {
        const Ref<Node> copy = itemGo->Clone(root);
        copy->SetLocalScale({0, 0, 1});
        copy->SetAnchoredPosition(fishPos);
        copy->SetActive(false);
        const Callback<> land = {this, [landed] {
                                     // Runs once per copy, so three dice restart the dock's effect
                                     // three times. A null or empty callback is allowed and does
                                     // nothing.
                                     if (landed && *landed) (*landed)();
                                 }};
        // Copy i appears at 0.5 s, swells to 1.1 by 0.95 s, settles by 1.15 s, waits its turn and
        // then shrinks to 0.7 on the way. It lands at 1.15 + 0.2 * i + flyTime seconds and then
        // removes itself.
        RunAction(copy,
                  GAction::Sequence(GAction::DelayTime(0.5f), GAction::Show(), GAction::ScaleTo(0.45f, 1.1f, 1.1f, 1),
                                    GAction::ScaleTo(0.2f, 1, 1, 1), GAction::DelayTime(i * kCopyGapSeconds),
                                    GAction::Spawn(GAction::MoveTo(flyTime, {destPos.x, destPos.y, 0}),
                                                   GAction::ScaleTo(flyTime, 0.7f, 0.7f, 1)),
                                    GAction::CallFunc(land), GAction::RemoveSelf()));
        // The sound runs on its own sequence with the same half second, so it is heard as the die
        // shows. It is bound to the copy.
        Tween::Sequence(copy).AppendInterval(0.5f).AppendCallback({copy, [] { Audio::PlayEffect("drop_item"); }});
    }
    // The credit hangs on the root and not on a copy, so it is given once per drop and even when
    // no die is drawn.
    Tween::Sequence(root)
        .AppendInterval(flyTime + copies * kCopyGapSeconds + 0.7f)
        .AppendCallback({this, &MonopolyItem::OnEffectFinished});
    // The flight has done its work once its last die has landed.
    const float lastLanding = kLandingStart + (copies - 1) * kCopyGapSeconds + flyTime;
    // With three dice and a flight of 1 s, the credit comes at 2.3 s, the last landing at 2.55 s
    // and the removal at 2.75 s. Removal has to stay last, because the credit and the copies
    // depend on this node.
    Destroy(root, std::max(lastLanding, flyTime + copies * kCopyGapSeconds + 0.7f) + kCopyGapSeconds);
}

// Passes on the id that LaunchDroppedDice got from RegisterPropertyEvent, which ties the event to
// the registered dice.
void MonopolyItem::OnEffectFinished() { EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId); }

// Types loaded through LoadPrefab or UIPopup belong in this list, so a new component of this event
// has to be added here as well.
void RegisterBoardGame() {
    Register<Monopoly, MonopolyLevelItem, MonopolyLevel, MonopolyStartPanel, MonopolyLobbyBtn, MonopolyDock,
             MonopolyAnniversaryDock, MonopolyItem>();
    RegisterMonopolyBoard();
    RegisterMonopolyRewards();
    Handlers::InitMonopoly();
}

}  // namespace Fish
