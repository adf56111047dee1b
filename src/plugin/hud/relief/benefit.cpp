/*
 * Keeps track of the player's bankruptcy and shows the free gold that relieves it, at the table
 * and in the lobby. The server's messages write the state shared through Benefit, then an event
 * tells the views, which load or drop their widget. A widget reads that state when it starts and
 * afterwards polls the seconds left, so the state must be written before the event goes out.
 * Claims are sent from the widgets' buttons, and the answer comes back as a message like the
 * others. The bankrupt stamps over the cannons run beside this, for all four seats, on events that
 * carry a seat or a player.
 */
#include "plugin/hud/relief/benefit.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/registry.h"
#include "engine/scene/running_routine.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/player_info.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/actions/timers.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/relief_records.h"
#include "plugin/messages/table_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/sign_in_requests.h"
#include "plugin/net/requests/table_requests.h"

namespace Fish {
namespace {

constexpr int kShopFromRelief = 120076;
constexpr int kGoldItem = 101;
constexpr float kTickSeconds = 1;
constexpr float kWidgetRaise = 150;
/// How far the widget keeps from a newcomer's task pane that would reach over it.
constexpr float kPaneGap = 8;
constexpr float kBobSeconds = 0.5f, kBobHeight = 10;
constexpr float kFountainSeconds = 3.5f, kCreditSeconds = 3;
/// How far a stamp stands from its cannon's base towards the middle, so that the screen's edge cuts none of it.
constexpr float kStampInset = 56;

bool IsMe(int64_t userId) { return userId == Me::userId; }

// The two moves are relative and cancel out, so the node swings 10 units up and back from wherever
// it stood, once a second.
ActionPtr BobForever() {
    return GAction::RepeatForever(GAction::Sequence(GAction::MoveBy(kBobSeconds, {0, kBobHeight}),
                                                    GAction::MoveBy(kBobSeconds, {0, -kBobHeight})));
}

int LocalRelativeSeat() { return Position::GetRelativeSeat(Game::seatId); }

/// Gold ends a bankruptcy once it pays for the cheapest shot of the table, as the server counts it; away from a table,
/// any gold does. Below that the player still cannot fire, and the relief is still his to claim.
bool PaysAShot(int64_t gold) { return gold >= std::max(1, Game::table ? Game::table->minCostGold : 1); }

// The server's messages.

void OnMsgBankRuptUseUp(const MsgBenefitsUseUp& msg) { Benefit::inst()->HandleBenefitUseUpMsg(msg); }
void OnMsgBankRuptCountDown(const MsgBenefitsCountDown& msg) { Benefit::inst()->HandleBenefitCountDownMsg(msg); }
void OnMsgBankRuptYesterday(const MsgBenefitsYesterday& msg) { Benefit::inst()->HandleBenefitYestodayMsg(msg); }
void OnMsgBankRuptGet(const MsgBenefitsGet& msg) { Benefit::inst()->HandleBenefitGetMsg(msg); }
void OnMsgBankRuptTimeLeft(const MsgBenefitsLeftTime& msg) { Benefit::inst()->HandleBenefitTimesLeftMsg(msg); }

/// A seat of the table has run out of gold; for the local seat the profile's gold is 0 from now on.
void OnMsgBankRupt(const MsgBankRupt& msg) {
    // The test for a seat above 0 matters while the player has none: a message with seat 0 would
    // otherwise match.
    if (msg.seatId == Game::seatId && Game::seatId > 0) {
        Benefit::isBankrupt = true;
        Me::SetGold(0);
    }
    // Goes out for other players' seats too, since their cannons are stamped as well.
    EventCenter::Trigger(Events::EVT_BANKRUPT, msg.seatId);
}

// Ends the bankruptcy in the shared state, with or without a view open. If the cheapest shot costs
// 100, a change that leaves 40 gold keeps the player bankrupt, and one that leaves 100 does not.
void OnEvtGoldChange(int64_t userId, int64_t, bool) {
    if (IsMe(userId) && PaysAShot(Me::HandlerGetGold())) Benefit::inst()->SetGoldInfoChange();
}

}  // namespace

// Made at the first call and kept until the program ends, so a countdown goes on while the player
// moves between lobby and table.
const std::shared_ptr<Benefit>& Benefit::inst() {
    static const auto benefit = std::make_shared<Benefit>();
    return benefit;
}

void Benefit::HandleBenefitUseUpMsg(const MsgBenefitsUseUp&) {
    isBankrupt = true;
    bankRuptType = BankRuptType::USEUP;
    EventCenter::Trigger(Events::EVT_SHOW_ALMS);
}

void Benefit::HandleBenefitCountDownMsg(const MsgBenefitsCountDown& msg) {
    if (!IsMe(msg.userId)) return;
    isBankrupt = true;
    getAlmsLeftTime = msg.cdLeftTime;
    // The end is kept in milliseconds: 60 seconds from tick 5000 gives 65000. The product is taken
    // in 64 bits, since an int would overflow from 2,147,484 seconds on.
    endTick = Utils::Tick() + int64_t{msg.cdLeftTime} * 1000;
    // Adding the callback again re-arms the timer, so a second countdown starts over.
    if (msg.cdLeftTime > 0) Timers::inst().Add(kTickSeconds, 0, &Benefit::OnCountDownTick);
    // RECEIVED stands for relief that is ready to be claimed, not for relief already taken: the
    // table's widget answers it with the prompt to claim and the bobbing gold.
    bankRuptType = msg.cdLeftTime <= 0 ? BankRuptType::RECEIVED : BankRuptType::WAITING;
    EventCenter::Trigger(Events::EVT_SHOW_ALMS);
}

void Benefit::OnCountDownTick() { inst()->CountDownTime(); }

// The seconds left are worked out from the clock at each tick and not counted down, so late ticks
// do not add up to a longer wait. The division drops the fraction: 1900 ms show as 1 and 900 ms as
// 0. The type turns to RECEIVED, and the timer goes, one tick after the count has reached 0.
void Benefit::CountDownTime() {
    if (getAlmsLeftTime < 1) {
        bankRuptType = BankRuptType::RECEIVED;
        Timers::inst().Remove(&Benefit::OnCountDownTick);
        return;
    }
    getAlmsLeftTime = static_cast<int>((endTick - Utils::Tick()) / 1000);
}

void Benefit::HandleBenefitYestodayMsg(const MsgBenefitsYesterday& msg) {
    if (!IsMe(msg.userId)) return;
    HandlerPlayerProperty::inst()->AddGold(msg.chip);
    MessageBox::Inst()->Show(Config::Str("string_zuoribuchangjinyilingqu"));
}

// Answers a claim; one with a reason other than 0, or for another player, changes nothing. Outside
// a room the gold is added here and the box offers a quick start. In a room
// BenefitView::OnAlmsTaken registers it instead, so adding it here as well would count it twice.
void Benefit::HandleBenefitGetMsg(const MsgBenefitsGet& msg) {
    if (msg.reason != 0 || !IsMe(msg.userId)) return;
    isBankrupt = false;
    if (Game::roomId < 1) {
        MessageBox::Inst()->Show({kNoOwner, &Benefit::QuickStart},
                                 Format(Config::Str("string_gongxi"), Utils::GetGainNumberString(msg.chip)));
        HandlerPlayerProperty::inst()->AddGold(msg.chip);
    }
    EventCenter::Trigger(Events::EVT_GET_ALMS_SUCCESS, msg.userId, msg.chip);
}

// Matters only when no relief is left. No event goes out, so a widget that already stands is not
// rebuilt, and the views meet the new type when they next look at it.
void Benefit::HandleBenefitTimesLeftMsg(const MsgBenefitsLeftTime& msg) {
    if (msg.left > 0) return;
    isBankrupt = true;
    bankRuptType = BankRuptType::USEUP;
}

void Benefit::SetGoldInfoChange() { isBankrupt = false; }

void Benefit::QuickStart() { LobbyContext::Inst()->enterRoom(0, false); }

// The table's widget.

namespace {

/// The newcomer's task pane beside the docks, while it is out.
Ref<Node> ShownTaskPane(const Ref<Node>& from) {
    // Climbs to the top of the tree first, because the dock is looked up by name among all
    // descendants and need not lie near the widget. A missing dock, a missing pane and a hidden
    // pane all give null.
    Ref<Node> top = from;
    while (top->Parent()) top = top->Parent();
    const Ref<Node> dock = top->FindDescendant("btnFreeNewbieTask");
    const Ref<Node> pane = dock ? dock->Find("pane") : nullptr;
    return pane && pane->IsActiveInHierarchy() ? pane : nullptr;
}

}  // namespace

void BenefitGame::Describe(Class<BenefitGame>& c) {
    c.Field("textTime", &BenefitGame::textTime)
        .Field("tip", &BenefitGame::tip)
        .Field("gold", &BenefitGame::gold)
        .Method("OnBtnReceive", &BenefitGame::OnBtnReceive);
}

void BenefitGame::OnStart() {
    // Done before anything else, so that the widget does not first appear at the place it has in
    // the prefab.
    StandClear();
    // The type is read just once, here. The later step from waiting to claimable comes through
    // CountDown, which makes the same changes as the RECEIVED case.
    switch (Benefit::bankRuptType) {
        case Benefit::BankRuptType::WAITING:
            textTime->GetNode()->SetActive(true);
            tip->text = Config::Str("string_lingqumianfeijinbidaojishi");
            // Called at once, or the text would keep the prefab's content for the first second. If
            // the time is already up, this call shows the prompt to claim and no routine is
            // needed.
            CountDown();
            if (Benefit::inst()->getAlmsLeftTime > 0) tick_ = StartRoutine(Tick());
            break;
        case Benefit::BankRuptType::RECEIVED:
            textTime->GetNode()->SetActive(false);
            tip->text = Config::Str("string_dianjilingqumianfeijinbi");
            Bob();
            break;
        case Benefit::BankRuptType::USEUP:
            textTime->GetNode()->SetActive(false);
            tip->text = Config::Str("string_mianfeijinbiyilingwan");
            break;
    }
}

Routine BenefitGame::Tick() {
    while (true) {
        co_await Seconds(kTickSeconds);
        CountDown();
    }
}

// Repeated each frame, because the pane can come out or go away at any moment and nothing here is
// told of it.
void BenefitGame::OnLateUpdate() { StandClear(); }

// Above the local cannon; where a newcomer's task pane is out over that place, beside the pane on the cannon's side of
// it, at the same height.
void BenefitGame::StandClear() {
    if (Game::seatId <= 0) return;  // The table is being left: the widget keeps its place until it goes with the view.
    const Ref<Node> node = GetNode();
    const Vec2 at = Position::GetFirePositionUI(LocalRelativeSeat()) + Vec2{0, kWidgetRaise};
    // Starts from the usual place each time. The overlap is thus measured there and not at last
    // frame's shifted place, and the widget returns by itself once the pane has gone.
    node->SetLocalPosition({at.x, at.y, 0});
    const Ref<Node> pane = ShownTaskPane(node);
    if (!pane) return;
    const Rect mine = node->WorldRect(), theirs = pane->WorldRect();
    // The width is tested because the next line divides by it.
    if (!mine.Overlaps(theirs) || node->Size().x <= 0) return;
    // Turns the gap from the widget's own units into world units: a widget 200 wide that covers 2
    // world units gets 8 * 2 / 200 = 0.08.
    const float gap = kPaneGap * mine.width / node->Size().x;
    // The centres decide the side, and equal ones go right. With the widget from 10 to 30, the
    // pane from 0 to 24 and a gap of 2, the shift is 24 + 2 - 10 = 16, and the widget then starts
    // at 26.
    const float shift =
        mine.Center().x >= theirs.Center().x ? theirs.Max().x + gap - mine.x : theirs.x - gap - mine.Max().x;
    const Vec3 pivot = node->WorldPosition();
    // The shift is a world distance, so it is added to the world position and brought back into
    // the parent's space. Only x is taken from the result; the height stays that of the usual
    // place.
    const Vec3 local = node->Parent()->ToLocal({pivot.x + shift, pivot.y, pivot.z});
    node->SetLocalPosition({local.x, at.y, 0});
}

// Only shows the count; the timer in Benefit is what lowers it.
void BenefitGame::CountDown() {
    const int left = Benefit::inst()->getAlmsLeftTime;
    if (left > 0) {
        textTime->text = Utils::FormatTime(left);
        return;
    }
    textTime->GetNode()->SetActive(false);
    // There is no routine yet when OnStart makes the first call.
    if (tick_) tick_->Stop();
    tip->text = Config::Str("string_dianjilingqumianfeijinbi");
    Bob();
}

void BenefitGame::Bob() {
    // The old run must stop first: two relative moves on one node would add up.
    StopAllActions(gold);
    RunAction(gold, BobForever());
}

// Once the wait is over this asks the server for the relief, and the gold comes later with its
// answer. While the wait runs, the button leads to the shop's gift tab instead.
void BenefitGame::OnBtnReceive() {
    if (Benefit::inst()->getAlmsLeftTime < 1) return NetSender::RequestSubsidyGame();
    LobbyContext::Inst()->showShop("gift", true);
    BI::ReportBi(kShopFromRelief);
}

// The lobby's button.

void BenefitLobby::Describe(Class<BenefitLobby>& c) {
    c.Field("textTime", &BenefitLobby::textTime).Method("OnBtnGetBenefit", &BenefitLobby::OnBtnGetBenefit);
}

void BenefitLobby::OnStart() {
    // Unlike the table's widget, this one goes by the seconds left alone and does not look at the
    // type.
    if (Benefit::inst()->getAlmsLeftTime > 0) {
        CountDown();
        tick_ = StartRoutine(Tick());
        return;
    }
    textTime->GetNode()->SetActive(false);
    Bob();
}

Routine BenefitLobby::Tick() {
    while (true) {
        co_await Seconds(kTickSeconds);
        CountDown();
    }
}

void BenefitLobby::CountDown() {
    const int left = Benefit::inst()->getAlmsLeftTime;
    if (left >= 1) {
        // Minutes and seconds, two digits each: 125 gives 02:05. There is no field for hours, so
        // 3700 gives 61:40.
        textTime->text = Format("{0:D2}:{1:D2}", left / 60, left % 60);
        return;
    }
    textTime->GetNode()->SetActive(false);
    if (tick_) tick_->Stop();
    Bob();
}

void BenefitLobby::Bob() {
    // Here the whole button bobs, where at the table only the gold does.
    StopAllActions(GetNode());
    RunAction(GetNode(), BobForever());
}

void BenefitLobby::OnBtnGetBenefit() { NetSender::RequestSubsidyLobby(); }

// What both views answer.

void ReliefView::OnEnable() {
    // The listeners are gathered in events_, so that OnDisable can take them all off with one
    // call.
    events_.Listen(Events::EVT_SHOW_ALMS, {this, &ReliefView::OnShowAlms});
    events_.Listen(Events::EVT_GOLD_INFO_CHG, {this, &ReliefView::OnGoldChange});
    events_.Listen(Events::EVT_GET_ALMS_SUCCESS, {this, &ReliefView::OnAlmsTaken});
}

void ReliefView::OnDisable() { events_.Clear(); }

// The table's view.

namespace {

// Takes an empty reference as well. Setting it to null matters, because the views test the
// reference to know whether a widget stands.
template <class Widget>
void Drop(Ref<Widget>& widget) {
    if (widget) Destroy(widget->GetNode());
    widget = nullptr;
}

}  // namespace

void BenefitView::Describe(Class<BenefitView>& c) { c.RuntimeField("benefitGame", &BenefitView::benefitGame); }

void BenefitView::OnStart() {
    // The message may have come before this view existed, and its event is not repeated, so the
    // state is looked at once here.
    if (!benefitGame && Benefit::isBankrupt && Benefit::bankRuptType != Benefit::BankRuptType::USEUP) Load();
    Asset::LoadPrefab(GetNode(), "ui_game", "bankrupt");
}

void BenefitView::Load() { benefitGame = Asset::LoadPrefab<BenefitGame>(GetNode(), "ui_game", "benefit_game"); }

void BenefitView::OnShowAlms() {
    // When the relief is used up, the widget is still shown to a player without gold, with the tip
    // that says so; one who has gold is left alone.
    if (Benefit::bankRuptType == Benefit::BankRuptType::USEUP && Me::HandlerGetGold() >= 1) return;
    // A widget picks its look only when it starts, so a new state needs a new widget.
    Drop(benefitGame);
    Load();
}

// Gold from anywhere that pays a shot ends the bankruptcy, and the relief with it: the server would refuse its claim
// now. A later bankruptcy offers it afresh.
void BenefitView::OnGoldChange(int64_t userId, int64_t, bool) {
    if (!IsMe(userId) || !benefitGame || !PaysAShot(HandlerPlayerProperty::inst()->gold)) return;
    Drop(benefitGame);
}

void BenefitView::OnAlmsTaken(int64_t userId, int gold) {
    if (const Ref<Node> fountain = Asset::LoadPrefab(GetNode(), "effect", "e_jinbi_03")) {
        const Vec2 at = Position::GetBatteryPositionUI(LocalRelativeSeat());
        fountain->SetLocalPosition({at.x, at.y, 0});
        Audio::PlayEffect("effect_goldfountain");
        Destroy(fountain, kFountainSeconds);
    }
    // The gold is the player's whether or not the fountain could be shown.
    if (!IsMe(userId)) return;
    // At the table the claimed gold is registered here and nowhere else. Its 3 seconds are half a
    // second less than the fountain stands.
    HandlerPlayerProperty::inst()->RegisterPropertyEvent(kCreditSeconds, gold, kGoldItem);
    Drop(benefitGame);
}

// The lobby's view.

void BenefitViewLobby::Describe(Class<BenefitViewLobby>& c) {
    c.RuntimeField("benefitLobby", &BenefitViewLobby::benefitLobby);
}

void BenefitViewLobby::OnStart() {
    if (Benefit::isBankrupt && Benefit::bankRuptType != Benefit::BankRuptType::USEUP) Load();
}

void BenefitViewLobby::Load() {
    benefitLobby = Asset::LoadPrefab<BenefitLobby>(GetNode(), "ui_lobby", "benefit_lobby");
}

// A button that already stands is kept, not rebuilt as at the table. Used-up relief brings up no
// button in the lobby while the player is bankrupt.
void BenefitViewLobby::OnShowAlms() {
    if (benefitLobby) return;
    if (!Benefit::isBankrupt || Benefit::bankRuptType != Benefit::BankRuptType::USEUP) Load();
}

void BenefitViewLobby::OnGoldChange(int64_t userId, int64_t, bool) {
    if (IsMe(userId) && benefitLobby && Benefit::isBankrupt && HandlerPlayerProperty::inst()->gold > 0)
        Drop(benefitLobby);
}

void BenefitViewLobby::OnAlmsTaken(int64_t userId, int) {
    if (IsMe(userId) && benefitLobby) Drop(benefitLobby);
}

// The stamps.

void Bankrupt::Describe(Class<Bankrupt>& c) {
    c.Field("bp1", &Bankrupt::bp1)
        .Field("bp2", &Bankrupt::bp2)
        .Field("bp3", &Bankrupt::bp3)
        .Field("bp4", &Bankrupt::bp4)
        .Field("bps", &Bankrupt::bps);
}

void Bankrupt::OnStart() {
    // Relative seats count from 1 and the list from 0, hence n - 1. The inset points towards the
    // middle: a base at -300 puts its stamp at -244, one at 300 at 244.
    for (int n = 1; n <= std::ssize(bps); ++n) {
        const Vec2 at = Position::GetBatteryPositionUI(n);
        bps[n - 1]->SetLocalPosition({at.x, at.y < 0 ? at.y + kStampInset : at.y - kStampInset, 0});
    }
    if (!Game::players) return;
    // Players who ran out of gold before this node existed raise no new event, so their seats are
    // stamped now.
    for (int seatId = 1; seatId <= 4; ++seatId) {
        const auto player = Game::players->Get(seatId);
        if (player && player->gold < 1) Stamp(seatId);
    }
}

void Bankrupt::OnEnable() {
    events_.Listen(Events::EVT_BANKRUPT, {this, &Bankrupt::OnBankrupt});
    events_.Listen(Events::PLAYER_ENTER, {this, &Bankrupt::OnPlayerEnter});
    events_.Listen(Events::PLAYER_LEAVE, {this, &Bankrupt::OnPlayerLeave});
    events_.Listen(Events::EVT_GOLD_INFO_CHG, {this, &Bankrupt::OnGoldChange});
}

void Bankrupt::OnDisable() { events_.Clear(); }

// A seat id from the server indexes the stamps only when it is one of the four.
Ref<Node> Bankrupt::StampOf(int seatId) const {
    if (seatId < 1 || seatId > 4 || Game::seatId < 1) return nullptr;
    const int n = Position::GetRelativeSeat(seatId);
    // The list is filled from outside this code and may hold fewer than four stamps, so its size
    // is checked as well.
    return n >= 1 && n <= std::ssize(bps) ? bps[n - 1] : nullptr;
}

void Bankrupt::Stamp(int seatId) {
    const Ref<Node> stamp = StampOf(seatId);
    if (!stamp) return;
    // A second bankruptcy during the animation starts it over instead of running two at once.
    StopAllActions(stamp);
    stamp->SetActive(true);
    stamp->SetLocalScale({3, 3, 1});
    // Falls from three times its size to its own in a third of a second, then rebounds to 1.2 and
    // to 1.1. The whole takes two thirds of a second and ends at scale 1.
    RunAction(stamp, GAction::Sequence(GAction::ScaleTo(1.0f / 3, 1, 1, 1), GAction::ScaleTo(1.0f / 15, 1.2f, 1.2f, 1),
                                       GAction::ScaleTo(1.0f / 15, 1, 1, 1), GAction::ScaleTo(1.0f / 15, 1.1f, 1.1f, 1),
                                       GAction::ScaleTo(2.0f / 15, 1, 1, 1)));
}

void Bankrupt::OnBankrupt(int seatId) { Stamp(seatId); }

// A player who arrives without gold gets the stamp at once, without the animation, as the
// bankruptcy is not news.
void Bankrupt::OnPlayerEnter(std::shared_ptr<PlayerInfo> player) {
    if (!player || player->gold >= 1) return;
    if (const Ref<Node> stamp = StampOf(player->seatId)) stamp->SetActive(true);
}

void Bankrupt::OnPlayerLeave(int64_t, int seatId) {
    // Cleared with the player, or the next one on this seat would inherit the stamp.
    if (const Ref<Node> stamp = StampOf(seatId)) stamp->SetActive(false);
}

void Bankrupt::OnGoldChange(int64_t userId, int64_t, bool) {
    if (!Game::playing || !Game::players) return;
    // Looked up by the 64-bit user id, where OnStart passes an int seat; the argument's type must
    // be kept.
    const auto player = Game::players->Get(userId);
    if (!player) return;
    // The stamp comes with less than 1 gold but goes only when a shot can be paid. With a cheapest
    // shot of 100, a player who gets 40 keeps it.
    const bool goldBack = PaysAShot(IsMe(userId) ? Me::HandlerGetGold() : player->gold);
    if (!goldBack) return;
    if (const Ref<Node> stamp = StampOf(player->seatId)) stamp->SetActive(false);
}

void RegisterRelief() {
    Register<BenefitGame, BenefitLobby, BenefitView, BenefitViewLobby, Bankrupt>();
    // The message handlers are free functions tied to no view, so the relief state is kept up to
    // date even while neither the lobby's nor the table's view is open.
    NetCenter::Listen(Messages::fish_benefits_useup, OnMsgBankRuptUseUp);
    NetCenter::Listen(Messages::fish_benefits_countdown, OnMsgBankRuptCountDown);
    NetCenter::Listen(Messages::fish_benefits_yesterday_send, OnMsgBankRuptYesterday);
    NetCenter::Listen(Messages::fish_benefits_get, OnMsgBankRuptGet);
    NetCenter::Listen(Messages::fish_benefits_timesLeft, OnMsgBankRuptTimeLeft);
    NetCenter::Listen(Messages::bkrpt, OnMsgBankRupt);
    EventCenter::Listen(Events::EVT_GOLD_INFO_CHG, &OnEvtGoldChange);
}

}  // namespace Fish
