/*
 * Runs the shark event's page, its attack tab, the shark's animations, the torpedo window and the
 * two ways into the page. Switching a tab loads its prefab, and the page hands the server's event
 * data to the shark's tab whichever of the two arrives first. A hit goes from HuntSharkMain to the
 * server, comes back as a beast action that HuntSharkMainShark plays, and ends with the reward and
 * an unlock event that gives the attack buttons back. Torpedoes, hit points and drops live in the
 * shared ActivityHuntShark model, and the views redraw them on EVT_UPDATE_NEW_YEAR_DATA.
 */
#include "plugin/activities/events/hunt_shark/hunt_shark_views.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/base/format.h"
#include "engine/scene/frame.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/activities/common/activity_push_gift_model.h"
#include "plugin/activities/common/activity_tips.h"
#include "plugin/activities/events/hunt_shark/activity_hunt_shark.h"
#include "plugin/activities/events/hunt_shark/hunt_shark_rank_views.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/core/widgets/control_widgets.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/artifact_records.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/event_requests.h"
#include "plugin/net/requests/lobby_requests.h"
#include "plugin/shop/purchase/store_ex.h"

namespace Fish {
namespace {

constexpr char kBundle[] = "ui_activity_hunt_shark";
// The key under which OpenActivityTab is asked for this event, both from the drop notice and from
// the entry button.
constexpr char kTab[] = "狩猎大白鲨";
// The tab names double as prefab names in kBundle, so they have to match the prefabs.
constexpr char kSharkTab[] = "tab1";
constexpr char kHeroTab[] = "tab2";
// Compared with the raw "subscript" the server sends, so it must equal that text exactly.
constexpr char kTopPrize[] = "最高1亿";

ActivityHuntShark& Model() { return *ActivityHuntShark::inst(); }

// Blocks or frees a button and grays its image to match. A null button is accepted, and a button
// without an image still changes its state.
void Enable(const Ref<Button>& button, bool enabled) {
    if (!button) return;
    button->interactable = enabled;
    if (const Ref<Image> image = button->GetNode()->Get<Image>())
        enabled ? Utils::SetNormal(image, true) : Utils::SetGray(image, true);
}

/// The month and the day of a "yyyyMMdd..." text, as written there: "01" stays "01". None for a shorter text.
std::optional<std::pair<std::string, std::string>> MonthDay(const std::string& text) {
    // Eight characters are the least that hold year, month and day, so both substr calls below
    // stay within the text.
    if (text.size() < 8) return std::nullopt;
    return std::pair{text.substr(4, 2), text.substr(6, 2)};
}

}  // namespace

// The event's page.

void HuntShark::Describe(Class<HuntShark>& c) {
    c.Field("txtTorpedo", &HuntShark::txtTorpedo)
        .Field("shark", &HuntShark::shark)
        .Field("rank1", &HuntShark::rank1)
        .Field("rank2", &HuntShark::rank2)
        .Field("tab", &HuntShark::tab)
        .RuntimeField("currentTab", &HuntShark::currentTab)
        .Method("OnBtnTorpedo", &HuntShark::OnBtnTorpedo);
}

// Asks the server for the event's data, then wires the tabs and opens the first one. The answers
// arrive later through the events that OnEnable listens to.
void HuntShark::OnCreate() {
    if (shark)
        if (const Ref<UIToggleGroupFnt> fonts = shark->GetNode()->Parent()->Get<UIToggleGroupFnt>()) fonts->Refresh();
    NetSender::SendFishMsg("game", "get_cny_info");
    RequestHuntSharkState(false, false);
    const auto attach = [this](const Ref<Toggle>& toggle, std::string name) {
        // The name is captured by value, because the handler outlives this call.
        if (toggle) toggle->onValueChanged.Add({this, [this, name](bool on) { OnToggle(name, on); }});
    };
    attach(shark, kSharkTab);
    attach(rank1, kHeroTab);
    attach(rank2, "tab3");
    // Comes after the handlers are attached, so that the change it raises reaches OnToggle and
    // loads the shark's tab.
    if (shark) shark->SetOn(true);
}

void HuntShark::OnEnable() {
    // Counts the pages on show, paired with the decrement in OnDisable. HuntSharkDropTorpedo reads
    // it to decide whether its notice is needed.
    ++shown;
    EventCenter::Listen(Events::EVT_HUNT_SHARK_BASE_INFO, {this, &HuntShark::OnBaseInfo});
    EventCenter::Listen(Events::EVT_UPDATE_NEW_YEAR_DATA, {this, &HuntShark::ShowTorpedoes});
    // The count may have changed while the page was disabled and not listening, so it is drawn at
    // once.
    ShowTorpedoes();
}

void HuntShark::OnDisable() {
    --shown;
    EventCenter::Ignore(Events::EVT_HUNT_SHARK_BASE_INFO, {this, &HuntShark::OnBaseInfo});
    EventCenter::Ignore(Events::EVT_UPDATE_NEW_YEAR_DATA, {this, &HuntShark::ShowTorpedoes});
}

// Loads a tab's prefab when it is switched on and destroys it when it is switched off. Off is
// acted on only for the current tab, and clearing the name lets the same tab load afresh next
// time.
void HuntShark::OnToggle(const std::string& name, bool on) {
    if (!on) {
        if (name == currentTab && content_) Destroy(content_);
        if (name == currentTab) currentTab.clear();
        return;
    }
    // A repeated switch-on of the current tab keeps its content instead of loading a second copy.
    if (name != currentTab) {
        currentTab = name;
        content_ = Asset::LoadPrefab(tab, kBundle, name);
    }
    // Covers event data that came before the tab was loaded. Data that comes later is passed on by
    // OnBaseInfo.
    if (name == kSharkTab && content_ && !eventData.IsAbsent()) {
        if (const Ref<HuntSharkMain> main = content_->Get<HuntSharkMain>()) main->Init(eventData);
    }
    if (name == kHeroTab) NetSender::ReportNotify("gan_nian_shou");
}

// Kept for the shark's tab, which takes it now if it is the one on show.
void HuntShark::OnBaseInfo(Json message) {
    eventData = message["result"]["info"]["info"];
    if (currentTab == kSharkTab && content_)
        if (const Ref<HuntSharkMain> main = content_->Get<HuntSharkMain>()) main->Init(eventData);
}

void HuntShark::ShowTorpedoes() {
    if (txtTorpedo) txtTorpedo->text = Utils::GetGainNumberString(Model().torpedo);
}

void HuntShark::OnBtnTorpedo() { UIPopup::Load(kBundle, "get_torpedo", true); }

// The shark's tab.

void HuntSharkMain::Describe(Class<HuntSharkMain>& c) {
    c.Field("img", &HuntSharkMain::img)
        .Field("date", &HuntSharkMain::date)
        .Field("pointers", &HuntSharkMain::pointers)
        .Field("slider", &HuntSharkMain::slider)
        .Field("progress", &HuntSharkMain::progress)
        .Field("shark", &HuntSharkMain::shark)
        .Field("btnAttack1", &HuntSharkMain::btnAttack1)
        .Field("btnAttack10", &HuntSharkMain::btnAttack10)
        .Method("OnBtnHit1", &HuntSharkMain::OnBtnHit1)
        .Method("OnBtnHit10", &HuntSharkMain::OnBtnHit10)
        .Method("OnHitFinish", &HuntSharkMain::OnHitFinish);
}

void HuntSharkMain::OnCreate() { ShowHp(); }

void HuntSharkMain::OnEnable() {
    EventCenter::Listen(Events::EVT_UPDATE_NEW_YEAR_DATA, {this, &HuntSharkMain::ShowHp});
    EventCenter::Listen(Events::EVT_ACTIVITY_UNLOCK, {this, &HuntSharkMain::OnUnlock});
}

void HuntSharkMain::OnDisable() {
    EventCenter::Ignore(Events::EVT_UPDATE_NEW_YEAR_DATA, {this, &HuntSharkMain::ShowHp});
    EventCenter::Ignore(Events::EVT_ACTIVITY_UNLOCK, {this, &HuntSharkMain::OnUnlock});
}

// Puts the two dates into one text: "20300128" and "20300205" give the parts "01", "28", "02" and
// "05". If either date is too short, the whole period is empty.
std::string HuntSharkMain::Period(const std::string& start, const std::string& end) {
    const auto from = MonthDay(start), to = MonthDay(end);
    if (!from || !to) return {};
    return Config::StrFormat("string_huodongshijianX", from->first, from->second, to->first, to->second);
}

// Fills the tab from the event's data: picture, period and one tips pointer for each reward shown.
// HuntShark calls it both when the tab loads and when new data arrives.
void HuntSharkMain::Init(const Json& data) {
    const Json& rewards = data["show_rewards"];
    if (img && rewards.Size() > 0) Utils::HttpImg(img, rewards[0].GetString("icon_cdn"));
    // Stored in the model because the hero ranking shows the same period from there.
    Model().date = Period(data.GetString("startTime"), data.GetString("endData"));
    if (date) date->text = Model().date;
    // Reward i goes to pointer i, and whichever list is longer has its rest ignored.
    for (int i = 0; i < rewards.Size() && i < static_cast<int>(pointers.size()); ++i) {
        const Ref<ActivityTipsPointer>& pointer = pointers[i];
        if (!pointer) continue;
        const Json& entry = rewards[i];
        pointer->title = Config::Str(entry.GetString("tips_name"));
        std::string detail = Config::Str(entry.GetString("tips_detail"));
        // The text marks its line breaks with '|', so "a|b" is shown on two lines.
        std::ranges::replace(detail, '|', '\n');
        pointer->desc = detail;
        const Ref<Image> icon = pointer->GetNode()->Get<Image>();
        const Ref<Node> first = pointer->GetNode()->ChildCount() > 0 ? pointer->GetNode()->Child(0) : nullptr;
        // The caption is expected on the pointer's first child. Without that child, or without a
        // text on it, only the icon is set.
        const Ref<Text> label = first ? first->Get<Text>() : nullptr;
        // The top prize's sprite takes the place of the caption, so the label is emptied.
        if (entry.GetString("subscript") == kTopPrize) {
            if (icon) icon->sprite = Asset::LoadSprite("atlas_activity_hunt_shark", "txt_1billion");
            if (label) label->text.clear();
        } else {
            if (icon) icon->sprite = Asset::LoadSprite("atlas_icon", entry.GetString("icon_cdn"));
            if (label) label->text = Config::Str(entry.GetString("subscript"));
        }
        if (entry.GetBool("show_effects")) Asset::LoadPrefab(pointer->GetNode(), "effect", "ui_icon_public00");
    }
    ShowHp();
}

void HuntSharkMain::ShowHp() {
    const ActivityHuntShark& model = Model();
    // No full hit points are known until the server has told them, and dividing by zero must be
    // avoided. The bar is then empty and the text reads "0/0"; with 250 of 1000 the bar is filled
    // to 0.25.
    const bool none = model.fullHp == 0;
    if (slider) slider->fillAmount = none ? 0 : static_cast<float>(model.currHp) / static_cast<float>(model.fullHp);
    if (progress)
        progress->text = none ? "0/0"
                              : Format("{0}/{1}", Utils::GetGainNumberString(model.currHp),
                                       Utils::GetGainNumberString(model.fullHp));
}

// Starts an attack with count torpedoes. Asking for 10 while holding 7 opens the torpedo window
// and sends nothing. The torpedoes are not subtracted here; the model's count changes elsewhere.
void HuntSharkMain::Hit(int count, const Ref<Button>& button) {
    if (Model().torpedo < count) {
        UIPopup::Load(kBundle, "get_torpedo", true);
        return;
    }
    // Remembered because the beast action that comes back does not carry the count, and
    // OnBeastAction needs it to choose between the small and the big attack.
    Model().hitCount = count;
    NetSender::HuntShark(count);
    // Only the pressed button is blocked here; OnUnlock frees both.
    Enable(button, false);
}

void HuntSharkMain::OnUnlock() {
    Enable(btnAttack1, true);
    Enable(btnAttack10, true);
}

void HuntSharkMain::OnHitFinish() { RequestHuntSharkState(true, true); }

// The shark.

void HuntSharkMainShark::Describe(Class<HuntSharkMainShark>& c) {
    c.Field("shark", &HuntSharkMainShark::shark)
        .Field("animator", &HuntSharkMainShark::animator)
        .Field("txtDamage", &HuntSharkMainShark::txtDamage);
}

// "2" is the idle animation below half of the hit points, "1" the one at half or above. Halving as
// a float keeps odd totals exact: 2 of 5 is below 2.5 and gives "2". Before any data, 0 of 0 gives
// "1".
std::string HuntSharkMainShark::IdleAnimation(int currHp, int fullHp) {
    return static_cast<float>(currHp) < static_cast<float>(fullHp) / 2 ? "2" : "1";
}

void HuntSharkMainShark::OnCreate() { Idle(); }

void HuntSharkMainShark::OnEnable() {
    EventCenter::Listen(Events::EVT_UPDATE_NEW_YEAR_DATA, {this, &HuntSharkMainShark::Idle});
    EventCenter::Listen(Events::EVT_RUN_BEAST_ACTION, {this, &HuntSharkMainShark::OnBeastAction});
    EventCenter::Listen(Events::LOTTERY_REWARD_ANI_FINISH, {this, &HuntSharkMainShark::OnRewardClosed});
}

void HuntSharkMainShark::OnDisable() {
    EventCenter::Ignore(Events::EVT_UPDATE_NEW_YEAR_DATA, {this, &HuntSharkMainShark::Idle});
    EventCenter::Ignore(Events::EVT_RUN_BEAST_ACTION, {this, &HuntSharkMainShark::OnBeastAction});
    EventCenter::Ignore(Events::LOTTERY_REWARD_ANI_FINISH, {this, &HuntSharkMainShark::OnRewardClosed});
    // The lock raised in OnBeastAction is released here too, so that disabling the shark in the
    // middle of an attack does not leave the release to the delayed step alone.
    EventCenter::Trigger(Events::EVT_ACTIVITY_UNLOCK);
}

void HuntSharkMainShark::Idle() {
    if (shark) shark->SetAnimation(0, IdleAnimation(Model().currHp, Model().fullHp), true);
}

// Plays one attack: damage text, torpedo animation and sound at once, the shark's reaction at
// delay - 1, the reward and the unlock at delay. The delay depends on the number of rewards.
void HuntSharkMainShark::OnBeastAction(GiftItems rewards, int damage, std::shared_ptr<MsgArtifactAddition> addition) {
    // Widened before the sign is turned, since negating the smallest int would overflow.
    if (txtDamage) txtDamage->text = Utils::GetGainNumberString(-static_cast<int64_t>(damage));
    const float delay = RewardDelay(rewards.size());
    const bool single = Model().hitCount == 1;
    if (animator) animator->Play(single ? "hunt_shark_1" : "hunt_shark_10");
    Audio::PlayEffect(single ? "torpedo_small" : "torpedo_big");
    EventCenter::Trigger(Events::EVT_ACTIVITY_LOCK);
    Schedule::After(delay - 1, {this, [this] {
                                    if (!shark) return;
                                    // Read when the step runs, not when it is scheduled, so the
                                    // reaction matches the hit points the model holds by then.
                                    const bool wounded = IdleAnimation(Model().currHp, Model().fullHp) == "2";
                                    shark->SetAnimation(0, wounded ? "2zhuan3" : "1zhuan3", false);
                                    // Queued behind the reaction, which plays once, and then loops
                                    // until Idle sets another animation.
                                    shark->AddAnimation(0, "3", true);
                                }});
    // Rewards and addition are captured by value, since this runs after the handler has returned.
    // A null addition becomes an empty optional.
    Schedule::After(delay, {this, [this, rewards, addition] {
                                if (animator) animator->Play("init");
                                GameReward::Inst().ShowReward(rewards,
                                                              addition ? std::optional(*addition) : std::nullopt, true);
                                EventCenter::Trigger(Events::EVT_ACTIVITY_UNLOCK);
                            }});
}

// Once the reward has been shown, the state is asked for again.
void HuntSharkMainShark::OnRewardClosed() { RequestHuntSharkState(true, false); }

// The torpedo window.

void HuntSharkGetTorpedo::Describe(Class<HuntSharkGetTorpedo>& c) {
    c.Base<WindowBase>()
        .Field("drops", &HuntSharkGetTorpedo::drops)
        .Field("buyCount", &HuntSharkGetTorpedo::buyCount)
        .Field("couponCount", &HuntSharkGetTorpedo::couponCount)
        .Field("btnSub", &HuntSharkGetTorpedo::btnSub)
        .Field("btnAdd", &HuntSharkGetTorpedo::btnAdd)
        .Field("btnSub10", &HuntSharkGetTorpedo::btnSub10)
        .Field("btnAdd10", &HuntSharkGetTorpedo::btnAdd10)
        .RuntimeField("readyBuyCount", &HuntSharkGetTorpedo::readyBuyCount)
        .Method("OnBtnSub", &HuntSharkGetTorpedo::OnBtnSub)
        .Method("OnBtnAdd", &HuntSharkGetTorpedo::OnBtnAdd)
        .Method("OnBtnSub10", &HuntSharkGetTorpedo::OnBtnSub10)
        .Method("OnBtnAdd10", &HuntSharkGetTorpedo::OnBtnAdd10)
        .Method("OnBtnBuy", &HuntSharkGetTorpedo::OnBtnBuy)
        .Method("OnBtnGet", &HuntSharkGetTorpedo::OnBtnGet)
        .Method("OnBtnFish", &HuntSharkGetTorpedo::OnBtnFish);
}

void HuntSharkGetTorpedo::OnCreate() {
    ShowDrops();
    ShowCount();
}

void HuntSharkGetTorpedo::OnEnable() {
    EventCenter::Listen(Events::EVT_UPDATE_NEW_YEAR_DATA, {this, &HuntSharkGetTorpedo::ShowDrops});
    EventCenter::Listen(Events::EVT_GET_FIRE_RESULT, {this, &HuntSharkGetTorpedo::OnFireResult});
}

void HuntSharkGetTorpedo::OnDisable() {
    EventCenter::Ignore(Events::EVT_UPDATE_NEW_YEAR_DATA, {this, &HuntSharkGetTorpedo::ShowDrops});
    EventCenter::Ignore(Events::EVT_GET_FIRE_RESULT, {this, &HuntSharkGetTorpedo::OnFireResult});
}

// The drops are matched to the texts by position, in the map's own order, and the keys are not
// looked at. Extra drops are left out, and spare texts keep what they had.
void HuntSharkGetTorpedo::ShowDrops() {
    size_t i = 0;
    for (const auto& [name, value] : Model().fishDrop) {
        if (i >= drops.size()) break;
        if (drops[i]) drops[i]->text = std::to_string(value);
        ++i;
    }
}

// Steps past either end stop at the limit, so 10 less than 5 gives 1 rather than -5.
void HuntSharkGetTorpedo::Change(int by) {
    readyBuyCount = std::clamp(readyBuyCount + by, 1, kMostToBuy);
    ShowCount();
}

// Buttons that could not change the number are disabled: the two minus buttons at 1, the two plus
// buttons at the maximum. The steps of ten stay usable near a limit, because Change clamps them.
void HuntSharkGetTorpedo::ShowCount() {
    const bool least = readyBuyCount <= 1, most = readyBuyCount >= kMostToBuy;
    Enable(btnSub, !least), Enable(btnSub10, !least), Enable(btnAdd, !most), Enable(btnAdd10, !most);
    if (buyCount) buyCount->text = std::to_string(readyBuyCount);
    if (couponCount) couponCount->text = Utils::GetGainNumberString(readyBuyCount * kCouponsEach);
}

void HuntSharkGetTorpedo::OnBtnBuy() {
    // Taken once at the press, so the check, the text and the request all use the same number.
    const int count = readyBuyCount, price = count * kCouponsEach;
    // Too few coupons: the coupon pack that covers the price, and the torpedoes bought once it is delivered. The shop's
    // way would put a first-charge offer, which gives no coupons, in front.
    if (HandlerPlayerProperty::inst()->conch < price) {
        BI::ReportBi(BIEvents::POP_SHOP_HUNT_SHARK);
        StoreEx::inst().Buy(Config::StrFormat("string_hunt_shark_torpedo_pack", count), price, "game",
                            "buyFirecrackerByConch", std::string("buyCount"), count);
        return;
    }
    // Reached when the coupons cover the price, an exact match included. The request goes out only
    // after the player agrees, and declining does nothing.
    MessageBox::Inst()->Show({kNoOwner,
                              [count] {
                                  // Holds just the count and nothing of the window, so it does not
                                  // depend on the window still being open.
                                  NetSender::SendFishMsg("game", "buyFirecrackerByConch", {{"buyCount", count}});
                              }},
                             {kNoOwner, [] {}}, Config::StrFormat("string_xiaohaodianquangoumaifeidan", price));
}

// Answers EVT_GET_FIRE_RESULT while the window is enabled: it reports the purchase and closes the
// window.
void HuntSharkGetTorpedo::OnFireResult() {
    MessageBox::Inst()->Show(Config::Str("string_feidangoumaichenggong"));
    CloseWindow();
}

void HuntSharkGetTorpedo::OnBtnGet() { NetSender::SendFishMsg("game", "getFirecracker"); }

void HuntSharkGetTorpedo::OnBtnFish() { LobbyContext::Inst()->enterRoom(0, false); }

// The drop notice and the entry.

void HuntSharkDropTorpedo::Describe(Class<HuntSharkDropTorpedo>& c) {
    c.Base<WindowBase>()
        .Method("OnBtnOk", &HuntSharkDropTorpedo::OnBtnOk)
        .Method("OnBtnCancel", &HuntSharkDropTorpedo::OnBtnCancel);
}

void HuntSharkDropTorpedo::OnBtnOk() {
    OpenActivityTab(kTab);
    CloseWindow();
}

// The page's torpedo count shows the drop already.
void HuntSharkDropTorpedo::OnStart() {
    // The notice removes itself as it starts when at least one page is enabled.
    if (HuntShark::shown > 0) Destroy(GetNode());
}

void HuntSharkBtn::Describe(Class<HuntSharkBtn>& c) { c.Method("OnBtnHuntShark", &HuntSharkBtn::OnBtnHuntShark); }

void HuntSharkBtn::OnBtnHuntShark() { OpenActivityTab(kTab); }

void RegisterHuntSharkViews() {
    // Registers the ranking views as well, so one call covers both groups.
    Register<HuntShark, HuntSharkMain, HuntSharkMainShark, HuntSharkGetTorpedo, HuntSharkDropTorpedo, HuntSharkBtn>();
    RegisterHuntSharkRankViews();
}

}  // namespace Fish
