/*
 * Takes the discount wheel from the offer to the claim. Server messages are first stored in the
 * shared DoleData and then announced as events, so the windows read that state and not a message.
 * The offer window asks for the offer, starts a purchase and, once told that it went through,
 * gives way to the draw window. That one asks for the draw, spins once or twice, shows the total
 * and passes the rewards to GameReward; when their animation has finished it closes and brings the
 * offer back if time is left.
 */
#include "plugin/activities/gifts/dole/views/dole.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/gifts/dole/dole_data.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/global.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/gift_requests.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/purchase/store_ex.h"

namespace Fish {
namespace {

constexpr char kBundle[] = "ui_dole";
constexpr char kAtlas[] = "atlas_dole";
constexpr float kUnclickSeconds = 1, kOpenWheelSeconds = 0.67f;
// One spin is the wait and two halves: 1.3 + 3 + 3 = 7.3 seconds. That is DoleReel::kSpinSeconds,
// for which Draw waits, so a change here has to be made there too.
constexpr float kReelWait = 1.3f, kReelHalf = 3, kFastTurn = 2160, kSlowTurn = 1440;
constexpr char kMessageBox[] = "ui_base_message_box";
// The hold has to outlast the draw. Its longest course is two spins of 7.3 seconds, two pauses of
// 0.5 and ten seconds to claim, 25.6 in all.
constexpr float kHoldSeconds = 60, kEffectPause = 0.5f, kFadeSeconds = 0.4f;
constexpr int kClaimSeconds = 10;
constexpr int kLabelDigits = 5;

/// A multiple as the server wrote it, in whole thousandths.
int64_t Thousandths(float multiple) { return std::llround(static_cast<double>(multiple) * 1000); }

DoleData& Data() { return *DoleData::inst(); }

// Reads the clock afresh at each call, so a late routine doesn't make a countdown drift. The
// result turns negative once the end has passed, and is 0 while no offer has arrived.
int64_t SecondsLeft() { return Data().info ? Data().info->endTime - Utils::GetTimeStamp() : 0; }

bool DrawnWheels() { return Data().info && Data().info->wheelShowType == DoleData::kDrawnWheels; }

// Stores the record before it opens a window or triggers an event, since both lead to code that
// reads the shared state. A pending draw goes before showing the offer, and the update event is
// sent in either case.
void OnMsgDoleUpdate(std::shared_ptr<const MsgDoleUpdate> record) {
    DoleData& dole = Data();
    dole.info = record;
    if (record->needLottery) {
        // The pending draw belongs to gift1 if that has a product id, otherwise to gift2. The draw
        // window takes its gold and its wheel from this copy.
        dole.buyGift = !record->gift1.prodId.empty() ? record->gift1 : record->gift2;
        UIPopup::Load(kBundle, "dole_win", false);
    } else if (record->showType > 0) {
        // The lobby opens the window at once and a game only gets an event. In other scenes the
        // request is parked in the shared state until the lobby takes it, and one that is parked
        // already isn't overwritten.
        if (Global::currentScene == "lobby") {
            UIPopup::Load(kBundle, "dole_main", true);
        } else if (Global::currentScene == "game") {
            EventCenter::Trigger(Events::ZHENZHU_SHOW_ROLEMAIN);
        } else if (dole.showType == 0) {
            dole.showType = record->showType;
        }
    }
    EventCenter::Trigger(Events::EVT_DOLE_UPDATE);
}

// A refused draw keeps nothing, so that the wheel shows nothing of it.
void OnMsgDoleLottery(std::shared_ptr<const MsgDoleLottery> record) {
    if (record->code != 0) {
        Log::Warning("The discount wheel's draw was refused: code {0}", record->code);
        Data().win = nullptr;
    } else {
        Data().win = record;
    }
    // Sent after a refusal too, because the draw window learns from it that it has to offer a way
    // out.
    EventCenter::Trigger(Events::EVT_DOLE_WIN);
}

// No event follows. The labels are read when SetReel next builds a wheel, and one that stands
// already keeps its texts.
void OnMsgDoleReel(std::shared_ptr<const MsgDoleReel> record) { Data().reels = std::move(record); }

std::string Countdown(int64_t seconds) { return Utils::FormatCountdown(seconds); }

}  // namespace

// The side button.

void DoleBtn::Describe(Class<DoleBtn>& c) {
    c.Field("countdown", &DoleBtn::countdown).Method("OnBtnDole", &DoleBtn::OnBtnDole);
}

// The count starts again each time the button is shown: the table's menu folds its column away, and a routine stops
// with its node.
void DoleBtn::OnEnable() {
    countdown->text = Countdown(SecondsLeft());
    StartRoutine(Tick());
}

// Waits before the first reading, as OnEnable has just written the text. With less than one second
// left it sends the end event once and stops.
Routine DoleBtn::Tick() {
    while (true) {
        co_await Seconds(1);
        const int64_t left = SecondsLeft();
        if (left < 1) {
            EventCenter::Trigger(Events::EVT_DOLE_END);
            co_return;
        }
        countdown->text = Countdown(left);
    }
}

void DoleBtn::OnBtnDole() { UIPopup::Load(kBundle, "dole_main", true); }

// The offer.

void DoleMain::Describe(Class<DoleMain>& c) {
    c.Base<WindowBase>()
        .Field("anim", &DoleMain::anim)
        .Field("countdown", &DoleMain::countdown)
        .Field("extraLeft", &DoleMain::extraLeft)
        .Field("extraRight", &DoleMain::extraRight)
        .Field("buyTxtLeft", &DoleMain::buyTxtLeft)
        .Field("buyTxtRight", &DoleMain::buyTxtRight)
        .Field("extraTxtLeft", &DoleMain::extraTxtLeft)
        .Field("extraTxtRight", &DoleMain::extraTxtRight)
        .Field("reelLeftRoot", &DoleMain::reelLeftRoot)
        .Field("reelRightRoot", &DoleMain::reelRightRoot)
        .Field("priceLeft", &DoleMain::priceLeft)
        .Field("priceRight", &DoleMain::priceRight)
        .Field("addition", &DoleMain::addition)
        .Field("addLeftIcon", &DoleMain::addLeftIcon)
        .Field("addRightIcon", &DoleMain::addRightIcon)
        .Field("addLeftCount", &DoleMain::addLeftCount)
        .Field("addRightCount", &DoleMain::addRightCount)
        .Field("LeftPart", &DoleMain::LeftPart)
        .Field("RightPart", &DoleMain::RightPart)
        .Field("LeftBuyIcon", &DoleMain::LeftBuyIcon)
        .Field("LeftBuyText", &DoleMain::LeftBuyText)
        .Field("RightBuyIcon", &DoleMain::RightBuyIcon)
        .Field("RightBuyText", &DoleMain::RightBuyText)
        .RuntimeField("btnClicked", &DoleMain::btnClicked)
        .Method("OnBtnBuyLeft", &DoleMain::OnBtnBuyLeft)
        .Method("OnBtnBuyRight", &DoleMain::OnBtnBuyRight)
        .Method("DoOrderTransaction", &DoleMain::DoOrderTransaction);
}

// Asks for the current offer and hides the parts that depend on it; OnDoleUpdate shows them when
// the answer has been stored.
void DoleMain::OnStart() {
    NetSender::DoleUpdate();
    ShowParts(false);
}

void DoleMain::OnEnable() {
    EventCenter::Listen(Events::EVT_DOLE_UPDATE, {this, &DoleMain::OnDoleUpdate});
    EventCenter::Listen(Events::EVT_DOLE_BUY, {this, &DoleMain::OnDoleBuy});
}

// Withdraws the same two callbacks that OnEnable adds; the lists have to stay matched when one of
// them changes.
void DoleMain::OnDisable() {
    LobbyPopNotice::ShowNotice();
    EventCenter::Ignore(Events::EVT_DOLE_UPDATE, {this, &DoleMain::OnDoleUpdate});
    EventCenter::Ignore(Events::EVT_DOLE_BUY, {this, &DoleMain::OnDoleBuy});
}

void DoleMain::ShowParts(bool shown) {
    for (const Ref<Node>& part : {LeftPart, RightPart, LeftBuyIcon, LeftBuyText, RightBuyIcon, RightBuyText})
        part->SetActive(shown);
}

// Redraws the whole window from the stored offer. It can run many times while the window is open,
// since each update message triggers it, so it has to replace what an earlier run left behind.
void DoleMain::OnDoleUpdate() {
    const auto& info = Data().info;
    if (!info) return;
    ShowParts(true);
    countdown->text = Countdown(SecondsLeft());
    // The earlier countdown has to end first, or two of them would write to the same text.
    StopAllRoutines();
    StartRoutine(Tick());
    // Fills one half of the window, so that both gifts are treated alike. A gift of 20000 gold
    // with a highest multiple of 5 takes the art numbered 500 and gives 100000 as its extra text.
    const auto side = [](const MsgDoleUpdate::GiftInfo& gift, const Ref<Image>& art, const char* artName,
                         const Ref<Text>& buy, const Ref<Text>& extra, const Ref<Node>& root, const Ref<Text>& price) {
        art->sprite = Asset::LoadSprite(kAtlas, Format(artName, gift.maxMultiple * 100));
        buy->text = Utils::AbbrWan(gift.gold);
        // The product is taken in 64 bits, so a large pack doesn't overflow a 32-bit int.
        extra->text = Utils::MoneyFormat(int64_t{gift.gold} * gift.maxMultiple, kLabelDigits);
        // Removes the wheel of an earlier update; SetReel only adds one and would leave two under
        // the same root.
        Utils::ClearChildren(root, true);
        DoleData::SetReel(root, gift);
        price->text = std::to_string(gift.price);
    };
    side(info->gift1, extraLeft, "dole_txt_yellow_{0}", buyTxtLeft, extraTxtLeft, reelLeftRoot, priceLeft);
    side(info->gift2, extraRight, "dole_txt_purple_{0}", buyTxtRight, extraTxtRight, reelRightRoot, priceRight);
    // The right-hand count alone decides whether the bonus is shown, for the left item as well.
    const bool bonus = info->rightAddItemCount >= 1;
    addition->SetActive(bonus);
    if (!bonus) return;
    addLeftIcon->sprite = Asset::LoadSprite("atlas_icon", info->leftAddItemIcon);
    addRightIcon->sprite = Asset::LoadSprite("atlas_icon", info->rightAddItemIcon);
    addLeftCount->text = std::to_string(info->leftAddItemCount);
    addRightCount->text = std::to_string(info->rightAddItemCount);
}

// Zero is still written; the routine ends at the first negative reading and leaves the window
// open.
Routine DoleMain::Tick() {
    while (true) {
        co_await Seconds(1);
        const int64_t left = SecondsLeft();
        if (left < 0) co_return;
        countdown->text = Countdown(left);
    }
}

void DoleMain::OnBtnBuyLeft() { Buy(true); }
void DoleMain::OnBtnBuyRight() { Buy(false); }

// Serves both buttons. A conch balance that covers the price, an equal one included, leads to a
// question and then to an order; a smaller one sends the purchase to StoreEx instead. Presses are
// dropped while btnClicked is set or before an offer has arrived.
void DoleMain::Buy(bool left) {
    const auto& info = Data().info;
    if (btnClicked || !info) return;
    btnClicked = true;
    StartRoutine(Unclick());
    const MsgDoleUpdate::GiftInfo& gift = left ? info->gift1 : info->gift2;
    if (HandlerPlayerProperty::inst()->conch < gift.price) {
        StoreEx::inst().Buy(gift.prodId, "", "超值大转盘", gift.price);
        return;
    }
    // Copied, because the box may be answered after a new update has replaced the record that
    // `gift` refers to.
    const std::string prodId = gift.prodId;
    MessageBox::Inst()->Show({this, [this, prodId] { DoOrderTransaction(prodId); }}, {},
                             Config::StrFormat("string_goumaichaozhidazhuanpan", gift.price));
}

// Frees the buttons by time alone, whether or not the purchase has been answered.
Routine DoleMain::Unclick() {
    co_await Seconds(kUnclickSeconds);
    btnClicked = false;
}

void DoleMain::DoOrderTransaction(const std::string& prodId) { NetSender::OrderTransaction(prodId); }

// Tells the side by comparing the stored gift with gift1, so buyGift has to be set before the
// event is triggered; the id that comes with the event isn't used. Without a stored gift or an
// offer the right-hand animation plays.
void DoleMain::OnDoleBuy(std::string) {
    const auto& info = Data().info;
    const bool left = info && Data().buyGift && Data().buyGift->prodId == info->gift1.prodId;
    anim->Play(left ? "dole_left" : "dole_right");
    StartRoutine(OpenWheel());
}

// Lets the chosen side's animation run before the windows change. No wait may come between closing
// and loading: a routine stops with its node, and the draw window might then not appear.
Routine DoleMain::OpenWheel() {
    co_await Seconds(kOpenWheelSeconds);
    CloseWindow();
    UIPopup::Load(kBundle, "dole_win", false);
}

// The wheel.

void DoleReel::Describe(Class<DoleReel>& c) {
    c.Field("anim", &DoleReel::anim).Field("reel", &DoleReel::reel).Method("Reel", &DoleReel::Reel);
}

// Only `index` decides where the wheel stops, since 2160 and 1440 degrees are six and four whole
// turns. An index of 4 adds 4 * 30 = 120 degrees. Both turns are relative, so a second call goes
// on from where the first one stopped.
void DoleReel::Reel(int index, bool again) {
    if (again) anim->Play("dole_win_again");
    RunAction(reel, GAction::Sequence(GAction::DelayTime(kReelWait),
                                      GAction::RotateBy(kReelHalf, kFastTurn)->Ease(EaseType::QuartIn),
                                      GAction::RotateBy(kReelHalf, static_cast<float>(index) * kSlotDegrees + kSlowTurn)
                                          ->Ease(EaseType::QuartOut)));
}

// The draw.

void DoleWin::Describe(Class<DoleWin>& c) {
    c.Base<WindowBase>()
        .Field("anim", &DoleWin::anim)
        .Field("reel", &DoleWin::reel)
        .Field("reelFrame", &DoleWin::reelFrame)
        .Field("reelCenter", &DoleWin::reelCenter)
        .Field("reelRoot", &DoleWin::reelRoot)
        .Field("gold", &DoleWin::gold)
        .Field("extra", &DoleWin::extra)
        .Field("total", &DoleWin::total)
        .Field("btnGet", &DoleWin::btnGet)
        .Field("countdown", &DoleWin::countdown)
        .Field("effect1", &DoleWin::effect1)
        .Field("effect2", &DoleWin::effect2)
        .Field("btnClose", &DoleWin::btnClose)
        .RuntimeField("_countdown", &DoleWin::_countdown)
        .RuntimeField("evtId", &DoleWin::evtId)
        .Method("OnBtnGet", &DoleWin::OnBtnGet);
}

// Gives 0 when no bought gift is stored, so callers needn't test the optional.
int64_t DoleWin::PackGold() const { return Data().buyGift ? Data().buyGift->gold : 0; }

void DoleWin::OnStart() {
    const auto& info = Data().info;
    const auto& bought = Data().buyGift;
    // The prefab's own art serves gift1, and another pack gets the other frame and centre. If
    // gift1 has no product id there is nothing to compare with and the art stays.
    if (info && bought && !info->gift1.prodId.empty() && info->gift1.prodId != bought->prodId) {
        reelFrame->sprite = Asset::LoadSprite(kAtlas, "dole_turntable_yellow");
        reelCenter->sprite = Asset::LoadSprite(kAtlas, "dole_purple_luck");
    }
    gold->text = Utils::GetGainNumberString(PackGold());
    btnGet->SetActive(false);
    btnClose->SetActive(false);
    if (bought) DoleData::SetReel(reelRoot, *bought);
    anim->Play("dole_win");
    StartRoutine(AskForTheDraw());
}

// The wheel turns in sight: a box still open in front of it (the word of the coupons that paid for the pack, say) is
// answered first, and one that comes later waits beneath it.
Routine DoleWin::AskForTheDraw() {
    while (UIPopup::CheckViewExist(kMessageBox)) co_await NextFrame();
    UIPopup::KeepAbove(GetNode());
    NetSender::DoleLottery();
}

void DoleWin::OnEnable() {
    EventCenter::Listen(Events::EVT_DOLE_WIN, {this, &DoleWin::OnDoleWin});
    EventCenter::Listen(Events::LOTTERY_REWARD_ANI_FINISH, {this, &DoleWin::OnRewardFinished});
}

// Sends the id of the hold taken in OnDoleWin however the window goes, claimed or not. The id is
// still 0 if no draw succeeded.
void DoleWin::OnDisable() {
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId);
    EventCenter::Ignore(Events::EVT_DOLE_WIN, {this, &DoleWin::OnDoleWin});
    EventCenter::Ignore(Events::LOTTERY_REWARD_ANI_FINISH, {this, &DoleWin::OnRewardFinished});
}

void DoleWin::OnDoleWin() {
    if (!Data().win) {
        MessageTip::Inst()->Show(Config::Str("string_dole_draw_failed"));
        btnClose->SetActive(true);
        return;
    }
    reel->Reel(Data().win->index[0], false);
    // The gold that the server reports meanwhile already holds the win, which shows when it is claimed.
    evtId = HandlerPlayerProperty::inst()->RegisterBalanceHold(kHoldSeconds);
    StartRoutine(Draw());
}

Routine DoleWin::Draw() {
    // Keeps its own share of the record, which then stays alive through the waits even if another
    // message replaces the stored one.
    const auto win = Data().win;
    co_await Seconds(DoleReel::kSpinSeconds);
    effect2->SetActive(true);
    const float first = win->multiple[0], second = win->multiple[1];
    const auto amount = [this](float multiple) { return Utils::AbbrWan(MultipleOf(PackGold(), multiple)); };
    const auto percent = [](float multiple) { return static_cast<int>(std::lround(multiple * 100)); };
    // Drawn wheels show percentages and labelled ones gold: for 20000 gold, a multiple of 0.3
    // reads 30% on the first and is passed on as 6000 on the second.
    extra->text = DrawnWheels() ? Format("{0}%", percent(first)) : amount(first);
    // An index of -1 in second place means that there is no second spin.
    if (win->index[1] == -1) {
        effect1->SetActive(true);
    } else {
        // The wheel stands at the first slot already, so it gets only the difference. From slot 3
        // to 7 that is 4 slots, or 120 degrees more. From 7 to 3 it is -120, and the second half
        // still turns forward by 1440 - 120 = 1320.
        reel->Reel(win->index[1] - win->index[0], true);
        co_await Seconds(DoleReel::kSpinSeconds);
        effect1->SetActive(true);
        extra->text = DrawnWheels() ? Format("{0}%+{1}%", percent(first), percent(second))
                                    : Format("{0}+{1}", amount(first), amount(second));
    }
    co_await Seconds(kEffectPause);
    ShowTotal();
    co_await Seconds(kEffectPause);
    btnGet->SetActive(true);
    // The button has just been switched on; without an alpha of 0 at the start the fade to 1 might
    // have nothing to show.
    if (const Ref<Graphic> graphic = btnGet->Get<Graphic>()) graphic->color.a = 0;
    RunAction(btnGet, GAction::FadeTo(kFadeSeconds, 1));
    _countdown = kClaimSeconds;
    countdown->text = std::to_string(_countdown);
    StartRoutine(ClaimCountdown());
}

// The 1000 is the pack itself. For 20000 gold with 0.3 and 0.35 the sum is 300 + 1000 + 350 = 1650
// thousandths, cut to 16 tenths, which gives 32000.
int64_t DoleWin::TotalGold(int64_t packGold, float firstMultiple, float secondMultiple) {
    const int64_t tenths = (Thousandths(firstMultiple) + 1000 + Thousandths(secondMultiple)) / 100;
    return packGold * tenths / 10;
}

// Multiplies before it divides, so that the cut comes last: 1001 gold at 0.3 is 300300 / 1000 =
// 300.
int64_t DoleWin::MultipleOf(int64_t packGold, float multiple) { return packGold * Thousandths(multiple) / 1000; }

void DoleWin::ShowTotal() {
    const auto& win = *Data().win;
    total->text = Utils::GetGainNumberString(TotalGold(PackGold(), win.multiple[0], win.multiple[1]));
    total->color = {1, 1, 1, 0};
    RunAction(total->GetNode(), GAction::FadeTo(kFadeSeconds, 1));
}

// Claims by itself after ten seconds without a press. The flag is tested again after the wait,
// because the button may have been pressed during that second.
Routine DoleWin::ClaimCountdown() {
    while (!claimed_) {
        co_await Seconds(1);
        if (claimed_) co_return;
        if (--_countdown <= 0) {
            OnBtnGet();
            co_return;
        }
        countdown->text = std::to_string(_countdown);
    }
}

// Reached by the button and by the countdown; claimed_ lets only the first of them through. The
// gold handed over is the server's goldTotal, not the figure that ShowTotal worked out for
// display.
void DoleWin::OnBtnGet() {
    const auto win = Data().win;
    if (claimed_ || !win) return;
    claimed_ = true;
    countdown->GetNode()->SetActive(false);
    std::vector<MsgGiftItem> rewards{MsgGiftItem(ItemId::kGold, win->goldTotal)};
    if (win->addItemId > 0) rewards.emplace_back(win->addItemId, win->addItemCount);
    GameReward::Inst().ShowReward(std::move(rewards), win->artifactAddition, true);
}

void DoleWin::OnRewardFinished() {
    CloseWindow();
    if (SecondsLeft() > 0) UIPopup::Load(kBundle, "dole_main", true);
}

void RegisterDole() {
    Register<DoleBtn, DoleMain, DoleReel, DoleWin>();
    // Reads and clears the parked request in one step, so each request makes the lobby show the
    // offer once.
    LobbyPopNotice::inst()->takeDoleOffer = [] { return std::exchange(Data().showType, 0) > 0; };
    // The game's and the table's messages share their handlers, so either way leaves the same
    // state and sends the same events.
    NetCenter::Listen(Messages::game_discount_gift_bkrpt, OnMsgDoleUpdate);
    NetCenter::Listen(Messages::table_call2_discount_gift_bkrpt, OnMsgDoleUpdate);
    NetCenter::Listen(Messages::game_discount_gift_lottery, OnMsgDoleLottery);
    NetCenter::Listen(Messages::table_call2_discount_gift_lottery, OnMsgDoleLottery);
    NetCenter::Listen(Messages::game_dgb_get_lottery_indexs, OnMsgDoleReel);
}

}  // namespace Fish
