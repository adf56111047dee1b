/*
 * Runs the windows and buttons of three gifts: the online-time gift, the three-day gift and the
 * growth gift. A button loads a popup; the popup draws from a shared model, sends claims and
 * purchases through the model or the net sender, and redraws when an event reports a change, so a
 * press edits no reward state in these classes. Each window pairs its Listen calls with Ignore
 * calls in OnDisable, and a new listener needs the same pair. The growth gift's window also clones
 * a hidden template for its tabs and level rows.
 */
#include "plugin/tutorial/gifts/views/gift_views.h"

#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/hud/docks/dock.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/gift_requests.h"
#include "plugin/shop/purchase/store_ex.h"
#include "plugin/tutorial/free_guide/free_guide_mgr.h"
#include "plugin/tutorial/gifts/online_gift_model.h"
#include "plugin/tutorial/gifts/three_day_gift_model.h"
#include "plugin/tutorial/gifts/views/growth_fund_views.h"

namespace Fish {
namespace {

constexpr const char* kIconAtlas = "atlas_icon";
// The code reported to BI when a growth-gift purchase finds fewer coupons than the price.
constexpr int kShortCoupons = 120075;
// One move of a ticker line. From the rest at -50 the first move brings it to 0, in view, and the
// second to 50, out of view; changing one of the two constants alone would stop the line off
// centre.
constexpr float kTickerTravel = 50;
constexpr float kTickerRest = -50;
constexpr size_t kTickerLow = 3;
constexpr float kTickerRequestDelay = 4;
constexpr float kFlyDelay = 0.15f;

// Makes the button look and act disabled together, so that a gray button never takes a press. A
// button without an image is allowed, but the label is required.
void ShowGray(const Ref<Button>& button, const Ref<Text>& label, bool gray) {
    const Ref<Image> image = button->Get<Image>();
    if (gray) {
        if (image) Utils::SetGray(image);
        Utils::SetGray(label);
    } else {
        if (image) Utils::SetNormal(image);
        Utils::SetNormal(label);
    }
    button->interactable = !gray;
}

}  // namespace

// The online gift's button

void OnlineGfitEntry::Describe(Class<OnlineGfitEntry>& c) {
    c.Field("ClickButton", &OnlineGfitEntry::ClickButton)
        .Field("RedPointImg", &OnlineGfitEntry::RedPointImg)
        .Field("GetInfoObj", &OnlineGfitEntry::GetInfoObj)
        .Field("WaitInfoObj", &OnlineGfitEntry::WaitInfoObj)
        .Field("Countdown", &OnlineGfitEntry::Countdown)
        .Method("OnClickButton", &OnlineGfitEntry::OnClickButton)
        .Static("FormatCountdown", &OnlineGfitEntry::FormatCountdown);
}

// Zero still counts as waiting and gives "00:00", as a negative value does. Minutes don't roll
// over into hours: 3725 seconds give "62:05".
std::string OnlineGfitEntry::FormatCountdown(int64_t seconds) {
    if (seconds < 0) return "00:00";
    return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

// The mark is hidden first and then set by RefreshCountdown, so the button is right from its first
// frame instead of after the timer's first step. The window may open by itself here, without a
// press.
void OnlineGfitEntry::OnStart() {
    RedPointImg->GetNode()->SetActive(false);
    RefreshCountdown();
    if (FreeGuideMgr::inst()->RemoveAndCheckFirstUnlock("DockOnlineGift")) OnlineGiftView::Open();
}

void OnlineGfitEntry::OnUpdate() {
    if (timer.Step(FrameClock::Delta())) RefreshCountdown();
}

// Picks one of three looks: claimable, no further reward to wait for, or counting down. Each
// branch sets both the wait mark and the text, because the button moves between these states while
// it stays on screen and a leftover from the last one would show.
void OnlineGfitEntry::RefreshCountdown() {
    const OnlineGiftModel& model = *OnlineGiftModel::inst();
    const int64_t remaining = model.RemainingSeconds();
    // Only a negative remainder is claimable. At exactly 0 the button still shows "00:00" and
    // turns claimable on a later refresh. OnlineGiftView uses the same test, so change both
    // together.
    const bool claimable = remaining < 0;
    RedPointImg->GetNode()->SetActive(claimable);
    GetInfoObj->SetActive(claimable);
    if (claimable) {
        WaitInfoObj->SetActive(false);
        Countdown->text.clear();
    } else if (model.LastReward()) {
        WaitInfoObj->SetActive(true);
        Countdown->text.clear();
    } else {
        WaitInfoObj->SetActive(false);
        Countdown->text = FormatCountdown(remaining);
    }
}

void OnlineGfitEntry::OnClickButton() {
    // Without a gift the window would only close itself again in RefreshView, so it isn't opened
    // at all.
    if (OnlineGiftModel::inst()->ErrorCode != OnlineGiftModel::kNoGift) OnlineGiftView::Open();
}

// The online gift's window

void OnlineGiftView::Describe(Class<OnlineGiftView>& c) {
    c.Base<WindowBase>()
        .Field("TxtCoinsNum", &OnlineGiftView::TxtCoinsNum)
        .Field("TxtDiamondNum", &OnlineGiftView::TxtDiamondNum)
        .Field("TxtLockNum", &OnlineGiftView::TxtLockNum)
        .Field("TxtFrozenNum", &OnlineGiftView::TxtFrozenNum)
        .Field("GetButton", &OnlineGiftView::GetButton)
        .Field("CloseButton", &OnlineGiftView::CloseButton)
        .Field("Countdown", &OnlineGiftView::Countdown)
        .Field("BottomTips", &OnlineGiftView::BottomTips)
        .RuntimeField("isCanGetReward", &OnlineGiftView::isCanGetReward)
        .Method("OnClickGetButton", &OnlineGiftView::OnClickGetButton)
        .Method("OnClickCloseButton", &OnlineGiftView::OnClickCloseButton)
        .Static("Open", &OnlineGiftView::Open);
}

void OnlineGiftView::Open() { UIPopup::Load("ui_online_gift", "online_gift"); }

void OnlineGiftView::OnEnable() {
    EventCenter::Listen(Events::EVT_ONLINE_GIFT_UPDATE, {this, &OnlineGiftView::RefreshView});
    EventCenter::Listen(Events::EVT_ONLINE_GIFT_OVER, {this, &OnlineGiftView::OnOver});
}

void OnlineGiftView::OnDisable() {
    EventCenter::Ignore(Events::EVT_ONLINE_GIFT_UPDATE, {this, &OnlineGiftView::RefreshView});
    EventCenter::Ignore(Events::EVT_ONLINE_GIFT_OVER, {this, &OnlineGiftView::OnOver});
}

void OnlineGiftView::OnStart() {
    Audio::PlayEffect("online_gift");
    RefreshView();
}

// Removes the window at once: no shrinking, and no EVT_CLOSE_ONLINE_GIFT_WINDOW, which
// DelayDestroy sends at the end of an ordinary close.
void OnlineGiftView::OnOver() { Destroy(GetNode()); }

void OnlineGiftView::OnUpdate() {
    if (countdownTimer.Step(FrameClock::Delta())) UpdateCountdown();
}

void OnlineGiftView::RefreshView() {
    // The countdown comes before the check for a gift, so the texts and isCanGetReward are up to
    // date even when the window is about to close.
    UpdateCountdown();
    const OnlineGiftModel& model = *OnlineGiftModel::inst();
    if (model.ErrorCode == OnlineGiftModel::kNoGift) {
        CloseWindow();
        return;
    }
    // Rewards are matched to labels by position, not by kind, so this order has to follow the
    // order of the model's RewardItems. With two rewards only the first two labels are written and
    // the others keep their text; rewards past the fourth aren't shown.
    const Ref<Text> labels[] = {TxtCoinsNum, TxtDiamondNum, TxtLockNum, TxtFrozenNum};
    for (size_t i = 0; i < std::size(labels) && i < model.RewardItems.size(); ++i)
        labels[i]->text = "x" + Utils::GetGainNumberString(model.RewardItems[i].Count);
}

void OnlineGiftView::UpdateCountdown() {
    const int64_t remaining = OnlineGiftModel::inst()->RemainingSeconds();
    Countdown->text = Utils::FormatCountdown(remaining);
    // OnClickGetButton goes by this flag rather than by the clock, so a press does what the
    // button's label last said.
    isCanGetReward = remaining < 0;
    BottomTips->text = Config::Str(isCanGetReward ? "string_freeguide001" : "string_freeguide002");
    // Until the gift is ready its button only closes the window, and says so.
    if (const Ref<Text> label = GetButton->GetNode()->GetInChildren<Text>(Search::All))
        label->text = Config::Str(isCanGetReward ? "string_lingqu" : "string_btn_ok");
}

void OnlineGiftView::OnClickGetButton() {
    if (isCanGetReward) {
        // The window stays open after a claim. What happens next comes through the two events: an
        // update redraws it or closes it when no gift is left, and the end of the gifts destroys
        // it.
        OnlineGiftModel::inst()->SendGetRewardMessage();
    } else {
        CloseWindow();
    }
}

// The window shrinks into the dock button that it came from. Meanwhile it takes no touch: a finger that comes down
// on it then is meant for the sea beneath.
void OnlineGiftView::CloseWindow() {
    // A second press, or a refresh that finds no gift while the window is shrinking, must not
    // start the actions again or schedule a second DelayDestroy.
    if (closing) return;
    closing = true;
    for (const Ref<Graphic>& graphic : GetNode()->GetAllInChildren<Graphic>(Search::All))
        graphic->raycastTarget = false;
    const Ref<Node> anchorNode = anchor ? anchor : GetNode();
    if (DockManager::inst) {
        if (const Ref<Node> dock = DockManager::inst->GetNode()->FindDescendant("rightNext01")) {
            // The dock button lives under another parent, so its world position is converted into
            // the space of the anchor's parent, in which the anchor moves. Without a dock or
            // without that button the window just shrinks where it stands.
            const Vec3 target = anchorNode->Parent()->ToLocal(dock->WorldPosition());
            // The flight waits 0.15 seconds and then takes the remaining 0.35, so that it ends
            // together with the shrinking and with the scheduled destruction at 0.5 seconds.
            RunAction(anchorNode, GAction::Sequence(GAction::DelayTime(kFlyDelay),
                                                    GAction::MoveTo(kCloseSeconds - kFlyDelay, target)));
        }
    }
    RunAction(anchorNode, GAction::ScaleTo(kCloseSeconds, 0.1f, 0.1f, 1));
    Schedule::After(kCloseSeconds, {this, &OnlineGiftView::DelayDestroy});
}

void OnlineGiftView::DelayDestroy() {
    EventCenter::Trigger(Events::EVT_CLOSE_ONLINE_GIFT_WINDOW);
    Destroy(GetNode());
}

// The three-day gift

void ThreeDayGift::Describe(Class<ThreeDayGift>& c) {
    c.Base<WindowBase>()
        .Field("img_ly", &ThreeDayGift::img_ly)
        .Field("img_fish", &ThreeDayGift::img_fish)
        .Field("img_title_ly", &ThreeDayGift::img_title_ly)
        .Field("img_title_fish", &ThreeDayGift::img_title_fish)
        .Field("btnGetReward", &ThreeDayGift::btnGetReward)
        .Field("btnNextDay", &ThreeDayGift::btnNextDay)
        .Field("anim1", &ThreeDayGift::anim1)
        .Field("anim2", &ThreeDayGift::anim2)
        .Field("anim3", &ThreeDayGift::anim3)
        .Field("mask_1", &ThreeDayGift::mask_1)
        .Field("mask_2", &ThreeDayGift::mask_2)
        .Field("mask_3", &ThreeDayGift::mask_3)
        .Field("txt_1", &ThreeDayGift::txt_1)
        .Field("mask", &ThreeDayGift::mask)
        .Field("distAnchor", &ThreeDayGift::distAnchor)
        .RuntimeField("isDelaying", &ThreeDayGift::isDelaying)
        .Method("OnBtnGetReward", &ThreeDayGift::OnBtnGetReward);
}

void ThreeDayGift::OnStart() {
    EventCenter::Listen(Events::EVT_REFRESH_THREE_DAY_UI, {this, &ThreeDayGift::OnRefresh});
    EventCenter::Listen(Events::LOTTERY_REWARD_ANI_FINISH, {this, &ThreeDayGift::OnRewardClose});
    // Asks only for ticker lines. The days and buttons are drawn by OnRefresh, which runs when
    // EVT_REFRESH_THREE_DAY_UI comes.
    ThreeDayGiftModel::ReqLedInfo();
}

void ThreeDayGift::OnDisable() {
    EventCenter::Ignore(Events::EVT_REFRESH_THREE_DAY_UI, {this, &ThreeDayGift::OnRefresh});
    EventCenter::Ignore(Events::LOTTERY_REWARD_ANI_FINISH, {this, &ThreeDayGift::OnRewardClose});
    // Runs however the window goes away, since disabling is part of each way out; the lobby's
    // notice follows the gift and doesn't cover it.
    LobbyPopNotice::ShowNotice();
}

// Redraws everything from the model, and sets both sides of each pair of nodes so that a repeated
// call leaves nothing over from the last state.
void ThreeDayGift::OnRefresh() {
    const ThreeDayGiftModel& model = *ThreeDayGiftModel::inst();
    const bool taken = model.isRewardGeted;
    const int day = model.reward_day;
    img_ly->GetNode()->SetActive(model.isEndorse);
    img_title_ly->GetNode()->SetActive(model.isEndorse);
    img_fish->GetNode()->SetActive(!model.isEndorse);
    img_title_fish->GetNode()->SetActive(!model.isEndorse);
    btnGetReward->GetNode()->SetActive(!taken);
    btnNextDay->GetNode()->SetActive(taken);
    const Ref<Node> highlights[] = {anim1, anim2, anim3};
    const Ref<Node> masks[] = {mask_1, mask_2, mask_3};
    // A day is highlighted while its reward waits and masked once it is past or taken. On day 2
    // before the claim, 1 is masked and 2 highlighted; after the claim, 1 and 2 are masked and
    // nothing is highlighted. A day above 3 masks all three.
    for (int n = 1; n <= 3; ++n) {
        highlights[n - 1]->SetActive(!taken && day == n);
        masks[n - 1]->SetActive((day == n && taken) || day > n);
    }
    MoveAnim(txt_1);
}

// The queue is counted after its head is taken, so that four waiting lines already ask for more.
void ThreeDayGift::NextLine() {
    // Taken by reference, because the lines are removed from the model's own queue: a line shown
    // once is gone, even if the window is opened again.
    std::deque<ThreeDayGiftModel::LedItem>& queue = ThreeDayGiftModel::inst()->ledItems;
    if (queue.empty()) {
        txt_1->text.clear();
    } else {
        txt_1->text = queue.front().strLed;
        queue.pop_front();
    }
    if (queue.size() <= kTickerLow) DelayRequestLedInfo();
}

// The line waits below, rises into view, stays, and rises out; the next line then waits below in its place. Each
// refresh starts the turn again from below: started where a line stood in view, it would rise out of view at once and
// leave the ticker empty for a whole turn.
void ThreeDayGift::MoveAnim(const Ref<Text>& text) {
    NextLine();
    const Ref<Node> node = text->GetNode();
    // Refreshes can come while the endless action is running. Without this stop a second one would
    // move the same node as well, and lines would be taken at double pace.
    StopAllActions(node);
    node->SetLocalPosition({0, kTickerRest, 0});
    RunAction(node, GAction::RepeatForever(
                        GAction::Sequence(GAction::MoveBy(0.4f, {0, kTickerTravel}), GAction::DelayTime(1.5f),
                                          GAction::MoveBy(0.4f, {0, kTickerTravel}),
                                          GAction::CallFunc({this, [this, node] {
                                                                 // The text changes only here, once the old line has
                                                                 // risen out of view, and before the node drops back
                                                                 // below, so the player never sees a line turn into
                                                                 // another.
                                                                 NextLine();
                                                                 node->SetLocalPosition({0, kTickerRest, 0});
                                                             }}))));
}

void ThreeDayGift::DelayRequestLedInfo() {
    // NextLine calls this on each turn for as long as the queue is low. The flag folds the calls
    // made during the delay into a single request.
    if (isDelaying) return;
    isDelaying = true;
    Schedule::After(kTickerRequestDelay, {this, &ThreeDayGift::RequestLedInfo});
}

void ThreeDayGift::RequestLedInfo() {
    // Cleared before the request rather than on its reply, so that a reply that is lost or brings
    // no lines doesn't end the asking: the next turn with a low queue schedules another request.
    isDelaying = false;
    ThreeDayGiftModel::ReqLedInfo();
}

void ThreeDayGift::OnBtnGetReward() {
    mask->SetActive(false);
    distAnchor->SetActive(false);
    ThreeDayGiftModel::ReqGetReward();
}

// Reached through LOTTERY_REWARD_ANI_FINISH, not from the claim itself, so the window outlasts the
// reward's animation.
void ThreeDayGift::OnRewardClose() { WindowBase::CloseWindow(); }

void ThreeDayGiftBtn::Describe(Class<ThreeDayGiftBtn>& c) {
    c.Static("OnBtn3DayGift", &ThreeDayGiftBtn::OnBtn3DayGift);
}

void ThreeDayGiftBtn::OnBtn3DayGift() { UIPopup::Load("ui_lobby", "3day_gift"); }

// The growth gift's level rows

void GrowthGiftLevel::Describe(Class<GrowthGiftLevel>& c) {
    c.Field("multiple", &GrowthGiftLevel::multiple)
        .Field("btnGet", &GrowthGiftLevel::btnGet)
        .Field("txtGet", &GrowthGiftLevel::txtGet)
        .Field("items", &GrowthGiftLevel::items)
        .Field("icons", &GrowthGiftLevel::icons)
        .Field("counts", &GrowthGiftLevel::counts)
        .RuntimeField("packageId", &GrowthGiftLevel::packageId)
        .RuntimeField("levelId", &GrowthGiftLevel::levelId)
        .Method("OnBtnGet", &GrowthGiftLevel::OnBtnGet);
}

// Fills one row, and can be called again on the same row. A stat of 1 can be claimed, 0 isn't
// reached yet, and other values show as claimed; only 1 leaves the button active.
void GrowthGiftLevel::SetData(int package, const MsgGrowthGiftInfo::Level& level) {
    packageId = package;
    levelId = level.levelId;
    multiple->text = "x" + Utils::AbbrWan(level.multiple);  // A multiple is written as the table writes it.
    ShowGray(btnGet, txtGet, level.stat != 1);
    txtGet->text = Config::Str(level.stat == 1   ? "string_lingqu"
                               : level.stat == 0 ? "string_weidacheng"
                                                 : "string_yilingqu");
    const size_t n = level.items.size();
    // All slots are hidden first, because SetItem only ever shows one.
    for (const Ref<Node>& slot : items) slot->SetActive(false);
    if (n == 1) {
        // A lone item goes into slot 1, the second one, and not into slot 0. Two or more fill the
        // slots from 0, and those past the third are left out.
        SetItem(level.items[0], 1);
    } else if (n >= 2) {
        for (size_t i = 0; i < std::min<size_t>(n, 3); ++i) SetItem(level.items[i], static_cast<int>(i));
    }
}

void GrowthGiftLevel::SetItem(const MsgGiftItem& item, int slot) {
    // A row with fewer slots than items drops the rest. Only items is checked, so icons and counts
    // must be at least as long as it is.
    if (slot >= std::ssize(items)) return;
    items[slot]->SetActive(true);
    // These three ids have fixed icons here; the config is asked only for other items.
    const std::string icon = item._id == 3111  ? "icon_crystal"
                             : item._id == 102 ? "icon_diamond2"
                             : item._id == 101 ? "icon_gold2"
                                               : Config::GetItemIcon(item._id);
    icons[slot]->sprite = Asset::LoadSprite(kIconAtlas, icon);
    counts[slot]->text = Utils::AbbrWan(item._count);
}

void GrowthGiftLevel::OnBtnGet() { NetSender::GrowthGiftGet(packageId, levelId); }

// The growth gift's window

void GrowthGift::Describe(Class<GrowthGift>& c) {
    c.Base<WindowBase>()
        .Field("packageRoot", &GrowthGift::packageRoot)
        .Field("levelRoot", &GrowthGift::levelRoot)
        .Field("titlePrice", &GrowthGift::titlePrice)
        .Field("titleReward", &GrowthGift::titleReward)
        .Field("gold", &GrowthGift::gold)
        .Field("btnGet", &GrowthGift::btnGet)
        .Field("txtGet", &GrowthGift::txtGet)
        .Field("btnBuy", &GrowthGift::btnBuy)
        .Field("price", &GrowthGift::price)
        .RuntimeField("selectIndex", &GrowthGift::selectIndex)
        .Method("OnBtnGet", &GrowthGift::OnBtnGet)
        .Method("OnBtnBuy", &GrowthGift::OnBtnBuy);
}

void GrowthGift::OnEnable() {
    EventCenter::Listen(Events::EVT_GROWTH_GIFT_INFO, {this, &GrowthGift::OnEventGrowthGiftInfo});
}

void GrowthGift::OnDisable() {
    EventCenter::Ignore(Events::EVT_GROWTH_GIFT_INFO, {this, &GrowthGift::OnEventGrowthGiftInfo});
}

void GrowthGift::OnStart() { Init(); }

void GrowthGift::Init() {
    const auto& packages = GrowthGiftData::inst()->packages;
    // Child(0) is read after each clearing, so the clearing has to leave the template, which must
    // stay the first child. It is hidden, and its clones are switched on one by one.
    Utils::ClearChildren(packageRoot, false);
    tabs.clear();
    const Ref<Node> tabTemplate = packageRoot->Child(0);
    tabTemplate->SetActive(false);
    Utils::ClearChildren(levelRoot, false);
    levelRoot->Child(0)->SetActive(false);
    if (!packages) return;
    for (size_t i = 0; i < packages->size(); ++i) {
        const Ref<Node> tab = tabTemplate->Clone(packageRoot);
        tab->SetActive(true);
        if (const Ref<Node> label = tab->Find("Background/Text")) label->Get<Text>()->text = (*packages)[i].packageName;
        const Ref<Toggle> toggle = tab->Get<Toggle>();
        // Each tab starts off, set silently and before its listener is added, so building the tabs
        // selects nothing. SelectPackage's SetOn(true) is then a real change, which reaches
        // OnSelectPackage.
        toggle->SetOnSilently(false);
        const int index = static_cast<int>(i);
        toggle->onValueChanged.Add({this, [this, index](bool on) { OnSelectPackage(index, on); }});
        tabs.push_back(toggle);
    }
    // Opens on the first package with something left to do: not bought, or with a level unclaimed.
    // If package 0 is bought and fully claimed and package 1 isn't bought, tab 1 is chosen. This
    // is a second loop because the tabs must all exist first. When everything is finished, no tab
    // is switched on.
    for (size_t i = 0; i < packages->size(); ++i) {
        const MsgGrowthGiftInfo::Package& package = (*packages)[i];
        const bool open = !package.bought || std::ranges::any_of(package.levels, [](const auto& level) {
            return level.stat != MsgGrowthGiftInfo::Level::kClaimed;
        });
        if (open) {
            SelectPackage(static_cast<int>(i));
            return;
        }
    }
}

void GrowthGift::SelectPackage(int index) {
    if (index >= 0 && index < std::ssize(tabs)) tabs[index]->SetOn(true);
}

// Returns null without a list, for an index outside it and for a package without levels, so
// callers may use levels.front() unchecked. The pointer leads into the shared list and must not be
// kept beyond the call, as a new list would replace what it points to.
const MsgGrowthGiftInfo::Package* GrowthGift::Selected() const {
    const auto& packages = GrowthGiftData::inst()->packages;
    if (!packages || selectIndex < 0 || selectIndex >= std::ssize(*packages)) return nullptr;
    const MsgGrowthGiftInfo::Package& package = (*packages)[selectIndex];
    return package.levels.empty() ? nullptr : &package;
}

void GrowthGift::OnSelectPackage(int index, bool on) {
    // The tab that loses the selection reports too, with false; only the one that gains it draws.
    if (!on) return;
    selectIndex = index;
    const MsgGrowthGiftInfo::Package* package = Selected();
    if (!package) return;
    // Level 0 is the package's own reward and is drawn in the head of the window. The rows below
    // start from level 1.
    const MsgGrowthGiftInfo::Level& own = package->levels.front();
    titlePrice->text = std::to_string(package->price);
    price->text = std::to_string(package->price);
    titleReward->text = Utils::GetGainNumberString(package->value);
    gold->text = own.items.empty() ? std::string() : Utils::GetGainNumberString(own.items.front()._count);
    // A stat of 0 here means that the package isn't bought, so the buy button shows. The claim
    // button stays active even then, because OnBtnGet answers such a press with a message.
    btnBuy->SetActive(own.stat == 0);
    ShowGray(btnGet, txtGet, own.stat == MsgGrowthGiftInfo::Level::kClaimed);
    txtGet->text = Config::Str(own.stat == MsgGrowthGiftInfo::Level::kClaimed ? "string_yilingqu" : "string_lingqu");
    Utils::ClearChildren(levelRoot, false);
    const Ref<Node> rowTemplate = levelRoot->Child(0);
    rowTemplate->SetActive(false);
    for (size_t i = 1; i < package->levels.size(); ++i) {
        const Ref<Node> row = rowTemplate->Clone(levelRoot);
        row->SetActive(true);
        row->Get<GrowthGiftLevel>()->SetData(package->packageId, package->levels[i]);
    }
}

// Passes true to get past the check for tabs going off, and so redraws the current package in
// place. The tabs themselves stay as Init built them.
void GrowthGift::OnEventGrowthGiftInfo() { OnSelectPackage(selectIndex, true); }

// Before any list has come, or with an index beyond it, there is no package to claim or buy.
void GrowthGift::OnBtnGet() {
    const MsgGrowthGiftInfo::Package* package = Selected();
    if (!package) return;
    if (package->levels.front().stat != 0) {
        // The package's own reward is claimed as level 0; rows send their own levelId instead.
        NetSender::GrowthGiftGet(package->packageId, 0);
    } else {
        MessageBox::Inst()->Show(Config::Str("string_xiangoumailibao"));
    }
}

void GrowthGift::OnBtnBuy() {
    const MsgGrowthGiftInfo::Package* package = Selected();
    if (!package) return;
    // Too few coupons: the coupon pack that covers the price, and the package bought once it is delivered. The shop's
    // way would put a first-charge offer, which gives no coupons, in front.
    if (HandlerPlayerProperty::inst()->conch < package->price) {
        BI::ReportBi(kShortCoupons);
        // A balance equal to the price doesn't come here: with 100 coupons a price of 100 is
        // bought directly, and a price of 101 goes to the store.
        StoreEx::inst().Buy(Config::Str(package->packageName), package->price, "growth_gift", "buy",
                            std::string("packageId"), package->packageId);
        return;
    }
    NetSender::SendFishMsg("growth_gift", "buy", {{"packageId", package->packageId}});
}

void GrowthGiftBtn::Describe(Class<GrowthGiftBtn>& c) { c.Static("OnBtnGrowthGift", &GrowthGiftBtn::OnBtnGrowthGift); }

void GrowthGiftBtn::OnBtnGrowthGift() {
    // Asks for a new list on each opening. The window draws whatever list is stored when it
    // starts, and redraws on EVT_GROWTH_GIFT_INFO.
    NetSender::SendFishMsg("growth_gift", "info");
    UIPopup::Load("ui_growth_gift", "growth_gift");
}

void RegisterGiftViews() {
    RegisterGrowthFundViews();
    Register<OnlineGfitEntry, OnlineGiftView, ThreeDayGift, ThreeDayGiftBtn, GrowthGiftLevel, GrowthGift,
             GrowthGiftBtn>();
}

}  // namespace Fish
