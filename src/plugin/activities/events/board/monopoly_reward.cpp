/*
 * Runs the board game's prize windows: the reward popup, the final prize, the daily treasure and
 * the list of tasks that give dice. The reward and final windows are handed their items by the
 * caller through `InitRewardPanel` and `Init`, which also announce the items' property events, so
 * each call does more than draw. The daily window draws from `MonopolyData`, and the task list
 * from the record in its event. Buttons only send requests; the screen changes when the reply
 * comes back as an event. `GetRewardIcon` draws an item for both the popup and the daily window.
 */
#include "plugin/activities/events/board/monopoly_reward.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/common/activity_tips.h"
#include "plugin/activities/events/board/monopoly.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/core/widgets/list_widgets.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/monopoly_records.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/event_requests.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_monopoly";
constexpr const char* kIconAtlas = "atlas_icon";
constexpr const char* kCorsairAtlas = "atlas_game_rarevuv";
constexpr const char* kFallbackSprite = "haidao_coin";
constexpr float kToastSeconds = 2;
// Tied to `item1` to `item3` and to both dimensions of `kSlotX` in `InitRewardPanel`; a fourth
// slot means changing all of them together.
constexpr int kShownSlots = 3;
constexpr float kSlotY = -12;

/// The tasks whose way leads to a table.
constexpr const char* kTableTasks[] = {"10008", "10009", "10010", "10011"};

void ReleaseCredit(const MonoPolyRewardItem& item) {
    // The final prize carries no credit of its own: it was credited when the move that won it was read.
    if (item.evtId != 0) EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, item.evtId);
}

// A null image is skipped, so callers can pass optional nodes straight in. Whether a sprite was
// really set is checked afterwards with `HasSprite`.
void SetSprite(const Ref<Image>& image, std::string_view atlas, std::string_view sprite) {
    if (image) image->sprite = Asset::LoadSprite(atlas, sprite);
}

bool HasSprite(const Ref<Image>& image) { return image && image->sprite; }

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// An item without a config row leaves the two texts as they are, and the panel still opens.
void ShowInfo(const Ref<Node>& infoGo, const Ref<Button>& close, const Ref<Text>& title, const Ref<Text>& content,
              int itemId) {
    if (const auto item = Config::GetItem(itemId)) {
        SetText(title, Config::Str(item->itemName));
        SetText(content, Config::Str(item->itemDesc));
    }
    if (infoGo) infoGo->SetActive(true);
    if (close) close->GetNode()->SetActive(true);
}

// The close button has a node of its own, so it is switched together with the panel.
void HideInfo(const Ref<Node>& infoGo, const Ref<Button>& close) {
    if (infoGo) infoGo->SetActive(false);
    if (close) close->GetNode()->SetActive(false);
}

/// "5" for 0.05, "12.5" for 0.125.
std::string Percent(float ratio) { return Format("{0:0.####}", static_cast<double>(ratio) * 100); }

// Passing the goal counts as finished, so 6 of 5 is finished just as 5 of 5 is. A claimed task
// stays finished, which is why `IsClaimable` also looks at `rewarded`.
bool IsFinished(const MsgMonopolyGetTaskInfo::Item& task) { return task.curValue >= task.maxValue; }
bool IsClaimable(const MsgMonopolyGetTaskInfo::Item& task) { return IsFinished(task) && !task.rewarded; }

}  // namespace

// Each member is bound to a name given as a string, so renaming a member leaves its registered
// name unchanged until the string is edited too.
void MonopolyReward::Describe(Class<MonopolyReward>& c) {
    c.Field("button", &MonopolyReward::button)
        .Field("additionGo", &MonopolyReward::additionGo)
        .Field("additionText", &MonopolyReward::additionText)
        .Field("goldGo", &MonopolyReward::goldGo)
        .Field("goldText", &MonopolyReward::goldText)
        .Field("itemGo", &MonopolyReward::itemGo)
        .Field("item1", &MonopolyReward::item1)
        .Field("item2", &MonopolyReward::item2)
        .Field("item3", &MonopolyReward::item3)
        .Field("infoGo", &MonopolyReward::infoGo)
        .Field("infoCloseBtn", &MonopolyReward::infoCloseBtn)
        .Field("info_title_text", &MonopolyReward::info_title_text)
        .Field("info_content_text", &MonopolyReward::info_content_text)
        .Method("OnBtnItemInfo", &MonopolyReward::OnBtnItemInfo)
        .Method("OnBtnItemInfoClose", &MonopolyReward::OnBtnItemInfoClose)
        .Method("OnClickClose", &MonopolyReward::OnClickClose)
        .Static("GetRewardIcon", &MonopolyReward::GetRewardIcon);
}

// Draws one item's icon and count and fills its tip. Four currencies have fixed sprites and other
// items take the icon of their config row. Image and text may each be null.
void MonopolyReward::GetRewardIcon(const MonoPolyRewardItem& item, const Ref<Image>& image, const Ref<Text>& text) {
    const std::string count = Utils::GetGainNumberString(item.itemCount);
    const auto row = Config::GetItem(item.itemId);
    // Cleared first so that the `HasSprite` check below judges this load, and not a sprite left
    // over from the item drawn before.
    if (image) image->sprite = nullptr;
    switch (item.itemId) {
        case ItemId::kGold: SetSprite(image, kIconAtlas, "icon_gold2"); break;
        case ItemId::kDiamond: SetSprite(image, kIconAtlas, "icon_diamond4"); break;
        case ItemId::kCoupon: SetSprite(image, kIconAtlas, "icon_medal"); break;
        case ItemId::FURY: SetSprite(image, kIconAtlas, "icon_fury_none"); break;
        default:
            if (row) {
                SetSprite(image, kIconAtlas, row->icon);
                if (item.itemId != ItemId::MONOPOLY_DICE) {
                    Log::Info("itemId:{0}      Config.GetItem(itm.itemId).icon:{1}", item.itemId, row->icon);
                }
            } else {
                SetSprite(image, kCorsairAtlas, "icon_taikongzuozhan_shaizi");
            }
    }
    // The count appears only for an item that has a config row or is one of the four with a fixed
    // sprite; otherwise the text is blanked.
    SetText(text, row || item.itemId == ItemId::kGold || item.itemId == ItemId::kDiamond ||
                          item.itemId == ItemId::kCoupon || item.itemId == ItemId::FURY
                      ? count
                      : "");
    // Fires whenever dice are drawn, which includes every `Refresh` of the daily window while dice
    // are the day's reward.
    if (item.itemId == ItemId::MONOPOLY_DICE) EventCenter::Trigger(Events::EVT_RAREVUV_ITEM_CHANGE);
    // If the load gave no sprite, a coin takes its place and the count goes, since the number
    // would read as coins. This has to follow the count's assignment above, or the count would
    // come back. With no image at all the count stays.
    if (image && !HasSprite(image)) {
        SetSprite(image, kCorsairAtlas, kFallbackSprite);
        SetText(text, "");
    }
    if (!row || !image) return;
    // The tip is optional and sits on the icon's own node. An item without a config row returns
    // above and leaves the tip's former words.
    if (const Ref<ActivityTipsPointer> tips = image->GetNode()->Get<ActivityTipsPointer>()) {
        tips->title = Config::Str(row->itemName);
        tips->desc = Config::Str(row->itemDesc);
    }
}

// Chooses the layout from the first item alone: a ratio shows the bonus text, an item shows up to
// three slots, and another type shows neither. Call it once per prize, because it raises the
// shared bonus and announces the items' events.
void MonopolyReward::InitRewardPanel(const MonopolyData::Rewards& items) {
    Audio::PlayEffect("reward");
    // Kept because `OnBtnItemInfo` later looks up the tapped slot's item here.
    _items = items;
    const auto show = [](const Ref<Node>& node, bool on) {
        if (node) node->SetActive(on);
    };
    show(additionGo, false);
    show(itemGo, false);
    show(goldGo, false);
    // Nothing won shows neither layout.
    if (items.empty()) return;
    const MonoPolyRewardItem& first = items.front();
    if (first.type == MonoPolyRewardItem::kRatio) {
        show(additionGo, true);
        SetText(additionText, "+" + Percent(first.addition) + "%");
        // Adds the won ratio to the running bonus at once: a total of 0.10 and a prize of 0.05
        // show "+5%" and leave 0.15. The next accepted map reply overwrites the total with the
        // server's own.
        MonopolyData::addition += first.addition;
        return;
    }
    if (first.type != MonoPolyRewardItem::kItem) return;
    show(itemGo, true);
    const Ref<Node> slots[] = {item1, item2, item3};
    // Five items give 3 and two give 2. The list is not empty here, so the result is at least 1
    // and `shown - 1` is a valid row below.
    const int shown = std::min<int>(kShownSlots, static_cast<int>(items.size()));
    // The row is the number of shown slots less one, the column is the slot. Two items use {-90,
    // 90, 0}: they stand either side of the middle, and the last 0 belongs to the hidden third
    // slot.
    static constexpr float kSlotX[kShownSlots][kShownSlots] = {{0, 0, 0}, {-90, 90, 0}, {-170, 0, 170}};
    for (int i = 0; i < kShownSlots; ++i) {
        const Ref<Node>& slot = slots[i];
        if (!slot) continue;
        slot->SetActive(i < shown);
        if (i >= shown) continue;
        slot->SetAnchoredPosition({kSlotX[shown - 1][i], kSlotY});
        // The icon is found by its path inside the slot, so renaming those nodes loses the icon
        // while the count still shows.
        const Ref<Node> frame = slot->Find("frame/Image");
        GetRewardIcon(items[i], frame ? frame->Get<Image>() : nullptr, slot->GetInChildren<Text>());
        ReleaseCredit(items[i]);
    }
}

// Writes the amount only; it does not show `goldGo`, which `InitRewardPanel` hides.
void MonopolyReward::InitGold(int64_t gold) { SetText(goldText, Utils::GetGainNumberString(gold)); }

// Slots count from 1. With two items, slot 2 gives index 1, while slots 0 and 3 fall outside the
// list and open nothing, as does any slot before `InitRewardPanel` has run.
void MonopolyReward::OnBtnItemInfo(int slot) {
    const int index = slot - 1;
    if (index < 0 || index >= std::ssize(_items)) return;
    const int itemId = _items[index].itemId;
    // Diamonds take their words from a fixed string, so they need no config row; any other item
    // without one returns before the panel opens.
    if (itemId == ItemId::kDiamond) {
        SetText(info_title_text, Config::Str("string_102"));
        SetText(info_content_text, Config::Str("string_102"));
    } else if (!Config::GetItem(itemId)) {
        return;
    }
    if (itemId == ItemId::kDiamond) {
        if (infoGo) infoGo->SetActive(true);
        if (infoCloseBtn) infoCloseBtn->GetNode()->SetActive(true);
    } else {
        ShowInfo(infoGo, infoCloseBtn, info_title_text, info_content_text, itemId);
    }
    const Ref<Node>& at = slot == 1 ? item1 : slot == 2 ? item2 : item3;
    // Moves the panel to the tapped slot. Local positions are relative to the parent, so the two
    // coincide on screen only if panel and slots share a parent's space.
    if (infoGo && at) infoGo->SetLocalPosition(at->LocalPosition());
}

void MonopolyReward::OnBtnItemInfoClose() { HideInfo(infoGo, infoCloseBtn); }

void MonopolyReward::OnClickClose() {
    Audio::PlayEffect("window_hide");
    Destroy(GetNode());
}

void MonopolyFinalReward::Describe(Class<MonopolyFinalReward>& c) {
    c.Field("button", &MonopolyFinalReward::button)
        .Field("ongGo", &MonopolyFinalReward::ongGo)
        .Field("oneText", &MonopolyFinalReward::oneText)
        .Field("twoGo", &MonopolyFinalReward::twoGo)
        .Field("twoText", &MonopolyFinalReward::twoText)
        .Field("twoIcon", &MonopolyFinalReward::twoIcon)
        .Field("twoIconText", &MonopolyFinalReward::twoIconText)
        .Field("smallTitle", &MonopolyFinalReward::smallTitle)
        .Field("bigTitle", &MonopolyFinalReward::bigTitle)
        .Field("infoGo", &MonopolyFinalReward::infoGo)
        .Field("infoCloseBtn", &MonopolyFinalReward::infoCloseBtn)
        .Field("info_title_text", &MonopolyFinalReward::info_title_text)
        .Field("info_content_text", &MonopolyFinalReward::info_content_text)
        .Method("OnBtnItemInfo", &MonopolyFinalReward::OnBtnItemInfo)
        .Method("OnBtnItemInfoClose", &MonopolyFinalReward::OnBtnItemInfoClose)
        .Method("OnBtnGet", &MonopolyFinalReward::OnBtnGet)
        .Method("OnClickClose", &MonopolyFinalReward::OnClickClose);
}

// `isFinal` picks only the heading. The number of items picks the layout: one uses `ongGo`, two
// use `twoGo`, and any other count leaves both hidden and announces no property event.
void MonopolyFinalReward::Init(bool isFinal, const MonopolyData::Rewards& items) {
    if (bigTitle) bigTitle->SetActive(isFinal);
    if (smallTitle) smallTitle->SetActive(!isFinal);
    Audio::PlayEffect("reward");
    if (ongGo) ongGo->SetActive(false);
    if (twoGo) twoGo->SetActive(false);
    if (items.size() == 1) {
        if (ongGo) ongGo->SetActive(true);
        SetText(oneText, Utils::GetGainNumberString(items[0].itemCount));
        ReleaseCredit(items[0]);
    } else if (items.size() == 2) {
        if (twoGo) twoGo->SetActive(true);
        // The first item shows an amount and no icon is set for it; only the second has its icon
        // chosen, in `ShowSecond`.
        SetText(twoText, Utils::GetGainNumberString(items[0].itemCount));
        ReleaseCredit(items[0]);
        ReleaseCredit(items[1]);
        ShowSecond(items[1]);
    }
}

// Draws the second item and also writes the info panel's texts ahead of time, so `OnBtnItemInfo`
// has only to open the panel.
void MonopolyFinalReward::ShowSecond(const MonoPolyRewardItem& item) {
    const auto row = Config::GetItem(item.itemId);
    if (twoIcon) twoIcon->sprite = nullptr;
    switch (item.itemId) {
        // Gold uses the same sprite as the fallback here, unlike `GetRewardIcon`, which gives it
        // an icon of its own.
        case ItemId::kGold: SetSprite(twoIcon, kCorsairAtlas, kFallbackSprite); break;
        case ItemId::kDiamond: SetSprite(twoIcon, kIconAtlas, "icon_diamond4"); break;
        case ItemId::kCoupon: SetSprite(twoIcon, kIconAtlas, "icon_medal"); break;
        case ItemId::FURY: SetSprite(twoIcon, kIconAtlas, "icon_fury_none"); break;
        case ItemId::COMPASS: SetSprite(twoIcon, kCorsairAtlas, "haidao_icon_zhinanzhen_l@2x"); break;
        default:
            if (row) SetSprite(twoIcon, kIconAtlas, row->icon);
    }
    const bool known = row || item.itemId == ItemId::kGold || item.itemId == ItemId::kDiamond ||
                       item.itemId == ItemId::kCoupon || item.itemId == ItemId::FURY;
    SetText(twoIconText, "x" + Utils::GetGainNumberString(item.itemCount));
    // A missing icon node also counts as having no sprite, so the count is blanked then too;
    // `GetRewardIcon` keeps its count in that case.
    if (!known || !HasSprite(twoIcon)) {
        SetSprite(twoIcon, kCorsairAtlas, kFallbackSprite);
        SetText(twoIconText, "");
    }
    if (row) {
        SetText(info_title_text, Config::Str(row->itemName));
        SetText(info_content_text, Config::Str(row->itemDesc));
    }
}

void MonopolyFinalReward::OnBtnItemInfo() {
    if (infoGo) infoGo->SetActive(true);
    if (infoCloseBtn) infoCloseBtn->GetNode()->SetActive(true);
}

void MonopolyFinalReward::OnBtnItemInfoClose() { HideInfo(infoGo, infoCloseBtn); }

// Recognises a cannon by "paotai" in the name of the sprite that `ShowSecond` loaded, so renaming
// that art would silence the message. The window stays open.
void MonopolyFinalReward::OnBtnGet() {
    const bool cannon = twoIcon && twoIcon->sprite && twoIcon->sprite->name.find("paotai") != std::string::npos;
    if (cannon) MessageTip::Inst()->Show(Config::Str("string_huodepaotai"), kToastSeconds);
}

void MonopolyFinalReward::OnClickClose() {
    Audio::PlayEffect("window_hide");
    Destroy(GetNode());
}

void MonopolyDailyReward::Describe(Class<MonopolyDailyReward>& c) {
    c.Field("dailyRewardSlider", &MonopolyDailyReward::dailyRewardSlider)
        .Field("dailyRewardtext", &MonopolyDailyReward::dailyRewardtext)
        .Field("itemIcon", &MonopolyDailyReward::itemIcon)
        .Field("itemText", &MonopolyDailyReward::itemText)
        .Field("button", &MonopolyDailyReward::button)
        .Field("getRewardImage", &MonopolyDailyReward::getRewardImage)
        .Field("tomorrowImage", &MonopolyDailyReward::tomorrowImage)
        .Field("goonChanllageImage", &MonopolyDailyReward::goonChanllageImage)
        .Field("timerText", &MonopolyDailyReward::timerText)
        .Field("taskTitleRoot", &MonopolyDailyReward::taskTitleRoot)
        .Field("infoGo", &MonopolyDailyReward::infoGo)
        .Field("infoCloseBtn", &MonopolyDailyReward::infoCloseBtn)
        .Field("info_title_text", &MonopolyDailyReward::info_title_text)
        .Field("info_content_text", &MonopolyDailyReward::info_content_text)
        .RuntimeField("timer", &MonopolyDailyReward::timer)
        .Method("OnClickGet", &MonopolyDailyReward::OnClickGet)
        .Method("OnClickClose", &MonopolyDailyReward::OnClickClose)
        .Method("OnBtnItemInfo", &MonopolyDailyReward::OnBtnItemInfo)
        .Method("OnBtnItemInfoClose", &MonopolyDailyReward::OnBtnItemInfoClose);
}

// Drops the fraction and never shows a negative time: 3725.9 becomes 3725 and prints 01:02:05.
// Hours do not wrap at a day, so 90000 prints 25:00:00.
std::string MonopolyDailyReward::Clock(float seconds) {
    const int64_t whole = std::max<int64_t>(0, static_cast<int64_t>(seconds));
    return Format("{0:D2}:{1:D2}:{2:D2}", whole / 3600, whole / 60 % 60, whole % 60);
}

// Subscribes before asking, so the reply finds its listener. The request goes out each time the
// window is enabled, which brings the count and the time left up to date.
void MonopolyDailyReward::OnEnable() {
    EventCenter::Listen(Events::EVT_MONOPOLY_NOTIFY_DAILY_REWARD, {this, &MonopolyDailyReward::Refresh});
    EventCenter::Listen(Events::EVT_MONOPOLY_GET_DAILY_REWARD, {this, &MonopolyDailyReward::OnGot});
    NetSender::SendFishMsg("game", "monopoly_task_notify");
}

// Shows what the model already holds until the server's answer triggers another `Refresh`.
void MonopolyDailyReward::OnStart() { Refresh(); }

void MonopolyDailyReward::OnDisable() {
    EventCenter::Ignore(Events::EVT_MONOPOLY_NOTIFY_DAILY_REWARD, {this, &MonopolyDailyReward::Refresh});
    EventCenter::Ignore(Events::EVT_MONOPOLY_GET_DAILY_REWARD, {this, &MonopolyDailyReward::OnGot});
}

void MonopolyDailyReward::Refresh() {
    // The bar is spent over total, capped at full: 30 of 40 fills 0.75 and 50 of 40 fills 1, while
    // the text still reads 50/40.
    const int spent = MonopolyData::dailyRewardDayUseCount, total = MonopolyData::dailyRewardTotalCount;
    // A day without a goal shows an empty bar.
    if (dailyRewardSlider) dailyRewardSlider->fillAmount = total > 0 ? std::min(1.0f, float(spent) / total) : 0;
    SetText(dailyRewardtext, Format("{0}/{1}", spent, total));
    // Each refresh replaces the title of the day's task.
    if (title_) Destroy(title_);
    // The task's number selects the prefab, so task 3 loads "daily_task_title_3". The text for the
    // total lives inside it and must be looked up again after each load; if the load fails the
    // pointer is null and `SetText` skips it.
    title_ = Asset::LoadPrefab(taskTitleRoot, kBundle, "daily_task_title_" + std::to_string(MonopolyData::dailyTaskId));
    totalCountText = title_ ? title_->GetInChildren<Text>() : nullptr;
    SetText(totalCountText, std::to_string(total));
    // Restarts the countdown from the model's value; `OnUpdate` runs down this copy and leaves the
    // model alone.
    timer = MonopolyData::dailyRewardLeftSeconds;
    MonopolyReward::GetRewardIcon(MonopolyData::dailyRewardItem, itemIcon, itemText);
    ShowState();
}

// Exactly one of the three images is on: `tomorrowImage` once claimed, otherwise `getRewardImage`
// at or past the goal and `goonChanllageImage` short of it.
void MonopolyDailyReward::ShowState() {
    const bool claimed = MonopolyData::alreadyGet;
    const bool reached = MonopolyData::dailyRewardDayUseCount >= MonopolyData::dailyRewardTotalCount;
    if (tomorrowImage) tomorrowImage->SetActive(claimed);
    if (goonChanllageImage) goonChanllageImage->SetActive(!claimed && !reached);
    if (getRewardImage) getRewardImage->SetActive(!claimed && reached);
}

// Only sends the claim. The popup and the new image wait for `OnGot`, which runs once the server
// has accepted it.
void MonopolyDailyReward::OnClickGet() {
    Audio::PlayEffect("window_show");
    NetSender::SendFishMsg("game", "monopoly_task_get");
}

void MonopolyDailyReward::OnGot() {
    // A copy, which the click handler below captures, so a later daily notice that replaces
    // `dailyRewardItem` cannot change what the click handles.
    const MonopolyData::Rewards items{MonopolyData::dailyRewardItem};
    if (const Ref<MonopolyReward> reward = Asset::LoadPrefab<MonopolyReward>(GetNode(), kBundle, "monopoly_reward")) {
        reward->InitRewardPanel(items);
        if (reward->button) {
            // The follow-up runs on the button's click and not when the popup opens.
            // `InitRewardPanel` has already raised the bonus by then, so listeners to the change
            // event read the new total.
            reward->button->onClick.Add({reward, [reward, items] {
                                             Destroy(reward->GetNode());
                                             Monopoly::CheckRewardGangZhu(items);
                                             EventCenter::Trigger(Events::EVT_MONOPOLY_ADDITION_CHANGE);
                                         }});
        }
    }
    // Runs even if the popup could not be loaded, so the window still shows the reward as claimed.
    ShowState();
}

// With the count equal to the goal and the reward unclaimed, closing sends the claim instead and
// the window stays. Once `alreadyGet` is set, the next click closes it.
void MonopolyDailyReward::OnClickClose() {
    if (MonopolyData::dailyRewardDayUseCount == MonopolyData::dailyRewardTotalCount && !MonopolyData::alreadyGet) {
        return OnClickGet();
    }
    Audio::PlayEffect("window_hide");
    Destroy(GetNode());
}

// The last step may take the timer below zero; `Clock` prints that as 00:00:00, and the early
// return then leaves the text alone until `Refresh` sets a new time.
void MonopolyDailyReward::OnUpdate() {
    if (timer <= 0) return;
    timer -= FrameClock::Delta();
    SetText(timerText, Clock(timer));
}

void MonopolyDailyReward::OnBtnItemInfo() {
    ShowInfo(infoGo, infoCloseBtn, info_title_text, info_content_text, MonopolyData::dailyRewardItem.itemId);
}

void MonopolyDailyReward::OnBtnItemInfoClose() { HideInfo(infoGo, infoCloseBtn); }

void MonopolyGetDice::Describe(Class<MonopolyGetDice>& c) {
    c.Field("scrollView", &MonopolyGetDice::scrollView)
        .Field("btnGetAll", &MonopolyGetDice::btnGetAll)
        .Field("imgGetAll", &MonopolyGetDice::imgGetAll)
        .Method("OnBtnGetAll", &MonopolyGetDice::OnBtnGetAll)
        .Method("OnBtnClose", &MonopolyGetDice::OnBtnClose);
}

// Subscribed from start to destruction, unlike the daily window, which listens only while enabled.
void MonopolyGetDice::OnStart() {
    NetSender::MonopolyGetTaskInfo();
    EventCenter::Listen(Events::EVT_MONOPOLY_GET_TASK_INFO, {this, &MonopolyGetDice::OnTaskInfo});
    EventCenter::Listen(Events::EVT_MONOPOLY_GET_TASK_REWARD, {this, &MonopolyGetDice::OnTaskReward});
}

void MonopolyGetDice::OnDestroy() {
    EventCenter::Ignore(Events::EVT_MONOPOLY_GET_TASK_INFO, {this, &MonopolyGetDice::OnTaskInfo});
    EventCenter::Ignore(Events::EVT_MONOPOLY_GET_TASK_REWARD, {this, &MonopolyGetDice::OnTaskReward});
}

// Rebuilds the whole list from each reply. A reply without items counts as an empty list, which
// clears the rows and greys out the claim-all button.
void MonopolyGetDice::OnTaskInfo(std::shared_ptr<MsgMonopolyGetTaskInfo> record) {
    if (!scrollView) return;
    scrollView->Clear();
    bool claimable = false;
    // `value_or` returns a temporary; binding it to a const reference keeps it alive to the end of
    // the function.
    const auto& tasks = record->items.value_or(std::vector<MsgMonopolyGetTaskInfo::Item>{});
    for (int i = 0; i < std::ssize(tasks); ++i) {
        const Ref<Node> row = scrollView->Copy(i);
        if (const Ref<MonopolyGetDiceItem> item = row ? row->Get<MonopolyGetDiceItem>() : nullptr) {
            item->SetData(tasks[i]);
        }
        // Counted outside the row check, so a claimable task enables the button even if its row
        // could not be made.
        claimable = claimable || IsClaimable(tasks[i]);
    }
    if (btnGetAll) btnGetAll->interactable = claimable;
    if (imgGetAll) claimable ? Utils::SetNormal(imgGetAll, true) : Utils::SetGray(imgGetAll, true);
}

// Shows the prizes only. The rows change when the fresh task list arrives, which the reply's
// handler requested just before firing this event.
void MonopolyGetDice::OnTaskReward(std::shared_ptr<MsgMonopolyGetTaskReward> record) {
    GameReward::Inst().ShowReward(record->rewards.value_or(std::vector<MsgGiftItem>{}), std::nullopt, true);
}

// No task id asks for every reward at once; a row's own button sends its `taskId`.
void MonopolyGetDice::OnBtnGetAll() { NetSender::MonopolyGetTaskReward(std::nullopt); }

void MonopolyGetDice::OnBtnClose() { Destroy(GetNode()); }

void MonopolyGetDiceItem::Describe(Class<MonopolyGetDiceItem>& c) {
    c.Field("icon", &MonopolyGetDiceItem::icon)
        .Field("count", &MonopolyGetDiceItem::count)
        .Field("desc", &MonopolyGetDiceItem::desc)
        .Field("progress", &MonopolyGetDiceItem::progress)
        .Field("btnGet", &MonopolyGetDiceItem::btnGet)
        .Field("btnGo", &MonopolyGetDiceItem::btnGo)
        .Field("finished", &MonopolyGetDiceItem::finished)
        .RuntimeField("taskId", &MonopolyGetDiceItem::taskId)
        .Method("OnBtnGet", &MonopolyGetDiceItem::OnBtnGet)
        .Method("OnBtnGo", &MonopolyGetDiceItem::OnBtnGo)
        .Method("GetTaskReward", &MonopolyGetDiceItem::GetTaskReward);
}

// Fills one row and keeps the id and description for its buttons. Exactly one of the three end
// nodes shows: 3 of 5 gives `btnGo`, 5 of 5 gives `btnGet`, and a rewarded task gives `finished`.
void MonopolyGetDiceItem::SetData(const MsgMonopolyGetTaskInfo::Item& task) {
    taskId = task.taskId;
    desc_ = Config::Str(task.desc);
    // A task that names no icon leaves the row's present one in place.
    if (icon && !task.itemIcon.empty()) icon->sprite = Asset::LoadSprite(kIconAtlas, task.itemIcon);
    SetText(count, "x" + std::to_string(task.itemCount));
    SetText(desc, desc_);
    SetText(progress, Format("{0}/{1}", task.curValue, task.maxValue));
    if (btnGet) btnGet->SetActive(IsClaimable(task));
    if (btnGo) btnGo->SetActive(!IsFinished(task) && !task.rewarded);
    if (finished) finished->SetActive(task.rewarded);
}

void MonopolyGetDiceItem::OnBtnGet() { NetSender::MonopolyGetTaskReward(taskId); }

// Tasks in `kTableTasks` lead to a table; for the rest the button only repeats the description as
// a message.
void MonopolyGetDiceItem::OnBtnGo() {
    if (std::ranges::find(kTableTasks, taskId) == std::end(kTableTasks)) {
        MessageTip::Inst()->Show(desc_, kToastSeconds);
        return;
    }
    // At a table already, closing the board is enough to return to play; otherwise a room is
    // entered.
    if (Game::playing) {
        EventCenter::Trigger(Events::EVT_MONOPOLY_CLOSE);
    } else {
        Logic::EnterRoom(0, true);
    }
}

// Claims through the table's channel during play and through the lobby's otherwise. Both replies
// have their own message key and end in the same handler.
void MonopolyGetDiceItem::GetTaskReward() {
    const Json args{{"task_id", taskId}};
    if (Game::playing) {
        NetSender::SendTableMsg("table_call2", "monopoly_quest_task_reward", args);
    } else {
        NetSender::SendFishMsg("game", "monopoly_quest_task_reward", args);
    }
}

// Every component type defined here is listed, including the task row, which `OnTaskInfo` looks up
// by type on each copied node. A new one needs adding.
void RegisterMonopolyRewards() {
    Register<MonopolyReward, MonopolyFinalReward, MonopolyDailyReward, MonopolyGetDice, MonopolyGetDiceItem>();
}

}  // namespace Fish
