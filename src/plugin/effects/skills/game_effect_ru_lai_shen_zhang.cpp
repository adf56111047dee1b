/*
 * Stages the palm on two clocks that run side by side. Init settles the rounds, the panel and the
 * step tables, then starts Show, which paces the strikes with fixed waits. Show starts
 * StartRolling, and from there OnUpdate, Pulse and NextStep pass the gain counter from step to
 * step through rollingStep, isRolling and timer. Show closes with Fire, which reports the fish in
 * reach, and End, which destroys the node. Kills arrive separately, when the burst event reaches
 * OnBurst.
 */
#include "plugin/effects/skills/game_effect_ru_lai_shen_zhang.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "plugin/battle/field/fish/special_fish_views.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/payout/game_effect_fake_coin.h"
#include "plugin/effects/skills/skill_parts.h"
#include "plugin/net/requests/skill_requests.h"

namespace Fish {
namespace {

constexpr float kEntranceGrow = 0.1f;
constexpr float kEntranceGrowth = 1.4f;
constexpr float kEntranceMove = 2;
constexpr float kEntranceFade = 0.3f;
constexpr float kEntranceWait = 2.8f;
constexpr float kRollStart = 0.7f;
constexpr float kChargeWait = 1.1f;
constexpr float kFireToEnd = 2;
constexpr float kEndWait = 9;
constexpr float kReach = 10;  // View units around the middle.
constexpr float kReachSpacing = 1;
constexpr float kKillSpeed = 284;  ///< UI units a second, for the spread kills of five rounds.
constexpr float kLastPulseWait = 1.5f;
constexpr float kPanelFlightWait = 1;
constexpr float kPanelFlight = 2;
constexpr float kPanelLift = 180;
/// The panel stands on its point with its gain lowest, clear of the upgrade card beside the local cannon. Below a top
/// seat it hangs this much lower, so that it stays as far from that seat's cannon as a panel centred on its point.
constexpr float kPanelStandHeight = 80;
constexpr float kPanelDepth = -300;

}  // namespace

void GameEffectRuLaiShenZhang::Describe(Class<GameEffectRuLaiShenZhang>& c) {
    c.RuntimeField("seatId", &GameEffectRuLaiShenZhang::seatId)
        .RuntimeField("round", &GameEffectRuLaiShenZhang::round)
        .RuntimeField("rollingStep", &GameEffectRuLaiShenZhang::rollingStep)
        .Method("Init", &GameEffectRuLaiShenZhang::Init);
}

void RuLaiShenZhangTip::Describe(Class<RuLaiShenZhangTip>& c) {
    c.Field("particleObj1", &RuLaiShenZhangTip::particleObj1)
        .Field("particleObj2", &RuLaiShenZhangTip::particleObj2)
        .Field("titlePic", &RuLaiShenZhangTip::titlePic);
}

// Gives the power of ten that covers all but the first four digits. For 1234567, seven digits, the
// loop runs three times and returns 1000; up to four digits it stays at 1, so nothing is cut.
int64_t GameEffectRuLaiShenZhang::TailLength(int64_t value) {
    int64_t tail = 1;
    for (size_t length = std::to_string(value).size(); length > 4; --length) tail *= 10;
    return tail;
}

// A round count out of 1 to 5 would divide by zero or run past the step tables, so it is held to them.
void GameEffectRuLaiShenZhang::Init(int seat, int fish, int rounds, int64_t chip, int creditId) {
    seatId = seat;
    fishId = fish;
    gain = chip;
    evtId = creditId;
    round = std::clamp(rounds, 1, kMaxRounds);
    relativeSeat = Position::GetRelativeSeat(seatId);
    const Ref<FishView> view = BattleView::Current() ? BattleView::Current()->GetFishByFishId(fishId) : nullptr;
    if (!view) {
        // The owner's credit still lands when its delay runs out.
        Destroy(GetNode());
        return;
    }
    // What is needed from the view is read before TakeFishModel, which clears the fish node's link
    // to it and moves the model under this node. fishResId has to be set before BuildTitlePanel,
    // whose prefab name contains it.
    fishView = view->GetNode()->Get<FishView1409>();
    fishResId = view->fishResId;
    BuildTitlePanel();
    fishAnimator = view->animatorBone;
    fishObj = SkillEffects::TakeFishModel(fishId, GetNode());
    if (fishAnimator) fishAnimator->SetEnabled(true);
    FillSteps();
    Audio::PlayEffect("boss_1409_attack_normal");
    StartRoutine(Show());
}

void GameEffectRuLaiShenZhang::FillSteps() {
    tailLenth = TailLength(gain);
    // Whole-number division drops the remainder, so the last step is then set to the gain itself:
    // 100000 over three rounds gives 33333, 66666 and 100000, not 99999. OnUpdate stops before the
    // entries past round.
    for (int step = 0; step <= kMaxRounds; ++step) gains[step] = gain / round * step;
    gains[round] = gain;
    textScaleTime.fill(0.5f);
    textScaleTime[round] = 1.5f;
    // Before the last step, a roll plus its 0.5 s pulse lasts as long as the gap between two
    // strikes in Show: 0.6 + 0.5 = 1.1 s, then 2.06, 1.86 and 2 s. A wait changed there needs its
    // entry changed here, or the counter drifts from the hand.
    textRollingTime = {0.6f, 0.6f, 1.56f, 1.36f, 1.5f, 3};
    textRollingTime[round] = 3;
}

void GameEffectRuLaiShenZhang::BuildTitlePanel() {
    titlePanel = Effects::Load(GetNode(), "panel_" + std::to_string(fishResId));
    if (!titlePanel) return;
    titlePanel->SetLocalPosition(Position::GetBossScorePanelPositionUI());
    // It fades in by its own animation.
    titlePanel->SetAsFirstSibling();
    const Ref<Node> number = titlePanel->Find("number");
    gainText = number ? number->Get<Text>() : titlePanel->GetInChildren<Text>();
    gainTextMask = titlePanel->Find("mask");
    if (gainTextMask) gainTextMask->SetActive(false);
}

void GameEffectRuLaiShenZhang::OnEnable() {
    EventCenter::Listen(Events::RULAISHENZHANG_FIRE, {this, &GameEffectRuLaiShenZhang::OnBurst});
    EventCenter::Listen(Events::PLAYER_LEAVE, {this, &GameEffectRuLaiShenZhang::OnPlayerLeave});
}

void GameEffectRuLaiShenZhang::OnDisable() {
    EventCenter::Ignore(Events::RULAISHENZHANG_FIRE, {this, &GameEffectRuLaiShenZhang::OnBurst});
    EventCenter::Ignore(Events::PLAYER_LEAVE, {this, &GameEffectRuLaiShenZhang::OnPlayerLeave});
}

// A leaving player does not stop a palm.
void GameEffectRuLaiShenZhang::OnPlayerLeave(int64_t /*userId*/, int /*seat*/) {}

Routine GameEffectRuLaiShenZhang::Show() {
    RunAction(fishObj, GAction::Sequence(Effects::ZoomBy(kEntranceGrow, kEntranceGrowth),
                                         GAction::MoveTo(kEntranceMove, Vec3{})->Ease(EaseType::CubicOut)));
    co_await Seconds(kEntranceGrow + kEntranceMove);
    if (fishView && fishView->saoguang) fishView->saoguang->SetActive(true);
    if (fishAnimator) {
        if (fishAnimator->HasState("fankai")) fishAnimator->CrossFade("fankai", kEntranceFade);
        if (fishAnimator->HasState("1409_suofang")) fishAnimator->Play("1409_suofang");
    }
    co_await Seconds(kEntranceWait);

    // Strikes one and two.
    LoadPart("rlsz_new_moxingdh");
    LoadPart("rlsz_new_12");
    HandPlays(round == 2 ? "12buxiaoshi" : "12xiaoshi");
    Destroy(std::exchange(fishObj, {}));
    StartRoutine(StartRolling());
    co_await Seconds(0.3f);
    if (round == 2) {
        Coins(8, 2.5f);
        co_await Seconds(1.1f);
        Fire();
        co_await Seconds(kFireToEnd);
        StartRoutine(End());
        co_return;
    }
    Coins(5, 2.5f);
    co_await Seconds(1.1f);
    Coins(8, 2.5f);
    co_await Seconds(0.96f);
    Charge();
    co_await Seconds(kChargeWait);

    // Strike three.
    if (round <= 3) {
        LoadPart("rlsz_new_3hit");
        HandPlays("345xiaoshi");
    } else {
        HandPlays("345buxiaoshi");
        LoadPart("rlsz_new_3hit");
        Coins(10, 2);
        co_await Seconds(0.1f + 0.66f);
        Charge();
        co_await Seconds(kChargeWait);
        // Strike four, and five.
        LoadPart("rlsz_new_45hit");
        if (round == 4) {
            LoadPart("rlsz_new_4xiaoshouzhang");
            HandPlays("345xiaoshi");
        } else {
            HandPlays("345buxiaoshi");
            LoadPart("rlsz_new_4xiaoshouzhang");
            Coins(10, 2);
            co_await Seconds(0.1f + 0.8f);
            Charge();
            co_await Seconds(kChargeWait);
            LoadPart("rlsz_new_45hit");
            LoadPart("rlsz_new_10xiaoshouzhang");
            HandPlays("345xiaoshi");
        }
    }
    co_await Seconds(0.1f);
    Fire();
    co_await Seconds(kFireToEnd);
    StartRoutine(End());
}

Routine GameEffectRuLaiShenZhang::StartRolling() {
    co_await Seconds(kRollStart);
    if (gainTextMask) gainTextMask->SetActive(true);
    NextStep();
}

// Only rlsz_new_moxingdh supplies effectAnimator, so it has to be loaded before the first
// HandPlays, which otherwise does nothing.
void GameEffectRuLaiShenZhang::LoadPart(const char* prefabName) {
    const Ref<Node> part = Effects::Load(GetNode(), prefabName);
    if (!part || std::string_view(prefabName) != "rlsz_new_moxingdh") return;
    effectAnimator = part->GetInChildren<Animator>();
}

void GameEffectRuLaiShenZhang::HandPlays(const char* state) const {
    if (effectAnimator && effectAnimator->HasState(state)) effectAnimator->Play(state);
}

// Does not wait by itself: each caller follows it with kChargeWait, so that the next strike's
// parts load after the wind-up.
void GameEffectRuLaiShenZhang::Charge() {
    HandPlays("rlsz_xuli");
    LoadPart("rlsz_new_xuli");
    Audio::PlayEffect("boss_1409_attack_sp");
}

void GameEffectRuLaiShenZhang::Coins(float radius, float interval) const {
    GameEffectFakeCoin::Inst().PlayFishPos(seatId, radius, interval, false, true);
}

// Clients that do not own the seat play the same show but stop here, so the report goes out once.
// The empty point is the middle of the UI. Without a GameView the list is empty, yet the request
// is still sent.
void GameEffectRuLaiShenZhang::Fire() const {
    if (!SkillEffects::IsOwner(seatId)) return;
    NetSender::RuLaiShenZhangFire(SkillEffects::FishesAround({}, kReach, kReachSpacing), seatId);
}

Routine GameEffectRuLaiShenZhang::End() {
    if (gainText) gainText->GetNode()->SetActive(true);
    co_await Seconds(kEndWait);
    // Narrower than the check in Fire: a robot's host reports its fish, but the credit and the
    // boss-end event are raised for the local seat alone. isBossEvent is cleared whatever the
    // seat.
    if (seatId == Game::seatId) {
        EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId);
        EventCenter::Trigger(Events::EVT_BOSS_END, fishId, fishResId);
    }
    Game::isBossEvent = false;
    Destroy(GetNode());
}

void GameEffectRuLaiShenZhang::NextStep() {
    isRolling = true;
    ++rollingStep;
}

void GameEffectRuLaiShenZhang::ShowGain(int64_t value) const {
    if (gainText) gainText->text = Utils::GetGainNumberString(value);
}

void GameEffectRuLaiShenZhang::OnUpdate() {
    if (!isRolling || rollingStep > round) return;
    // The exact amount appears only here, low digits included. isRolling drops so that OnUpdate
    // rests until Pulse calls NextStep, and timer goes back to zero for that step.
    if (timer >= textRollingTime[rollingStep]) {
        ShowGain(gains[rollingStep]);
        isRolling = false;
        timer = 0;
        StartRoutine(Pulse(rollingStep >= round));
        return;
    }
    timer += FrameClock::Delta();
    // Measured against rollingTimer, 3 s, not the step's own time. A step of 0.6 s climbs to about
    // 0.6 / 3 = 0.2 of its span and then jumps to its full amount; the last step has 3 s and
    // climbs all the way.
    const float fraction = std::min(timer / rollingTimer, 1.f);
    const int64_t from = gains[rollingStep - 1], to = gains[rollingStep];
    const auto value = static_cast<int64_t>(static_cast<double>(from) + static_cast<double>(to - from) * fraction);
    // tailLenth comes from the final gain, so the cut is the same in each step: with a gain of
    // 1234567, a passing 250999 becomes 250000.
    ShowGain(value / tailLenth * tailLenth);
}

Routine GameEffectRuLaiShenZhang::Pulse(bool isLast) {
    const Ref<Node> number = gainText ? gainText->GetNode() : nullptr;
    const float seconds = textScaleTime[rollingStep];
    if (number)
        RunAction(number, GAction::Sequence(Effects::ZoomBy(0, isLast ? 2 : 1.5f),
                                            Effects::ZoomBy(seconds, isLast ? 0.5f : 0.66f)));
    co_await Seconds(seconds);
    // Taken as factors, 1.5 and 0.66 make 0.99, so without this reset the number would shrink a
    // little with each step.
    if (number) number->SetLocalScale({1, 1, 1});
    if (!isLast) {
        NextStep();
        co_return;
    }
    co_await Seconds(kLastPulseWait + kPanelFlightWait);
    if (!titlePanel) co_return;
    const bool isAtBottom = relativeSeat <= 2;
    const Vec2 anchor =
        Position::GetSeatPositionUI(relativeSeat) + Vec2{0, isAtBottom ? kPanelLift : -kPanelLift - kPanelStandHeight};
    RunAction(titlePanel, GAction::MoveTo(kPanelFlight, Vec3{anchor, kPanelDepth})->Ease(EaseType::CubicOut));
}

void GameEffectRuLaiShenZhang::OnBurst(const FishGold& caught, int seat, int64_t /*gain*/, int weaponId) {
    if (seat != seatId) return;
    for (const auto& [caughtId, gold] : caught) {
        // Five rounds spread the deaths outward from the middle: a fish 568 UI units away dies 568
        // / 284 = 2 s later. With fewer rounds they die at once.
        if (round != kMaxRounds) {
            Kill(caughtId, gold, weaponId);
            continue;
        }
        const Vec2 at = GameView::inst ? GameView::inst->GetFishPosUI(caughtId) : Vec2{};
        StartRoutine(KillLater(caughtId, gold, weaponId, at.Length() / kKillSpeed));
    }
}

Routine GameEffectRuLaiShenZhang::KillLater(int caughtId, int64_t gold, int weaponId, float delay) {
    co_await Seconds(delay);
    Kill(caughtId, gold, weaponId);
}

// Serves both the immediate and the delayed kills, with the gold that the burst event gave.
// Without a GameView the event still goes out and only the death on the field is skipped.
void GameEffectRuLaiShenZhang::Kill(int caughtId, int64_t gold, int weaponId) const {
    EventCenter::Trigger(Events::INNER_SKILL_EXPLODE_FISH, DieReason::BOSS_CATCH, seatId, 0, caughtId, gold, 1.6f,
                         weaponId, false, fishId);
    if (GameView::inst) GameView::inst->FishDie(caughtId, DieReason::BOSS_CATCH, seatId);
}

}  // namespace Fish
