/*
 * Plays one hammer crab from capture to payout on two chained timers. Init moves the model and
 * starts Run, which strikes 9.1 seconds later (3 + 6.1). The amount then reaches OnResult, from
 * HAMMER_FIRE on a server table or as a fixed sum on the offline one, and OnResult starts Pay,
 * which shows the turntable and finally destroys the node. If the player leaves before an answer
 * comes, EndIfUnanswered destroys it instead.
 */
#include "plugin/effects/skills/game_effect_hammer.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/payout/game_effect_fake_coin.h"
#include "plugin/effects/skills/skill_parts.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/skill_requests.h"

namespace Fish {
namespace {

constexpr float kCarrySeconds = 2;
// Counted from Init like the carry, so the crab rests in the middle for one second (3 - 2) before
// the hammer appears.
constexpr float kHammerDelay = 3;
constexpr float kStrikeDelay = 6.1f;
constexpr float kReach = 6;  // View units around the middle.
constexpr float kSpacing = 1;
constexpr float kPayoutDelay = 1.5f;
// Counted from the turntable, so the node goes 1.5 + 5.5 = 7 seconds after the result.
constexpr float kRemovalDelay = 5.5f;
constexpr float kCreditSeconds = 10;
// Shorter than kRemovalDelay, so that the report is made before Pay destroys the node.
constexpr float kTurntableReportDelay = 2;
// Analytics of the offline table.
constexpr int kBiStrikeShown = 123123;
constexpr int kBiTurntableOver = 123124;

void ReportTutorialStep(int eventId) { BI::ReportBi(eventId, {{"guideStepId", BattleContext::inst.guideStepId()}}); }

}  // namespace

void GameEffectHammer::Describe(Class<GameEffectHammer>& c) {
    c.RuntimeField("seatId", &GameEffectHammer::seatId)
        .RuntimeField("skillId", &GameEffectHammer::skillId)
        .RuntimeField("gain", &GameEffectHammer::gain)
        .Method("Init", &GameEffectHammer::Init);
}

void GameEffectHammer::Init(int seat, int fishId, int resId) {
    fishResId = resId;
    seatId = seat;
    relativeSeat = Position::GetRelativeSeat(seatId);
    titlePanel = SkillEffects::LoadTitlePanel(GetNode(), "hammer_panel", seatId);
    crab_go = SkillEffects::TakeFishModel(fishId, GetNode());
    if (crab_go) RunAction(crab_go, GAction::MoveTo(kCarrySeconds, Vec3{})->Ease(EaseType::QuadOut));
    InitSkillId();
    StartRoutine(Run());
}

// Reads fishResId, so Init has to store that first. A fish other than these two gives skill 0.
void GameEffectHammer::InitSkillId() { skillId = fishResId == 1403 ? 5117 : fishResId == 1408 ? 5120 : 0; }

void GameEffectHammer::OnEnable() {
    EventCenter::Listen(Events::HAMMER_FIRE, {this, &GameEffectHammer::OnHammerBurst});
    EventCenter::Listen(Events::PLAYER_LEAVE, {this, &GameEffectHammer::OnPlayerLeave});
}

void GameEffectHammer::OnDisable() {
    EventCenter::Ignore(Events::HAMMER_FIRE, {this, &GameEffectHammer::OnHammerBurst});
    EventCenter::Ignore(Events::PLAYER_LEAVE, {this, &GameEffectHammer::OnPlayerLeave});
}

Routine GameEffectHammer::Run() {
    co_await Seconds(kHammerDelay);
    if (const Ref<Node> hammer = Effects::Load(GetNode(), "effect_shandian")) hammer->SetLocalPosition({});
    Audio::PlayEffect("boss_1403");
    co_await Seconds(kStrikeDelay);
    if (!Game::isSingleMode) {
        _SendHammerFire();
        hasStruck_ = true;
        // The player may have left before the strike, when hasStruck_ was still false and
        // OnPlayerLeave could not end the effect, so the check is repeated here.
        EndIfUnanswered();
        co_return;
    }
    GameEffectFakeCoin::Inst().PlayFishPos(seatId, kReach, kSpacing, true, true);
    OnResult(kOfflineGain);
}

void GameEffectHammer::_SendHammerFire() {
    // The fish are gathered at the moment of the strike, not of the catch, so those that swam into
    // reach meanwhile are included.
    if (SkillEffects::IsOwner(seatId))
        NetSender::DrammerFire(SkillEffects::FishesAround({}, kReach, kSpacing), skillId, seatId);
}

void GameEffectHammer::OnHammerBurst(int seat, int64_t burstGain) {
    if (seat == seatId) OnResult(burstGain);
}

void GameEffectHammer::OnResult(int64_t resultGain) {
    // The first result wins: a second one would register the gold again and start another Pay.
    if (std::exchange(hasResult_, true)) return;
    gain = resultGain;
    // Only the local player's gold is registered. The id is kept in evtId until _TurntableEffect
    // triggers it with the turntable.
    if (seatId == Game::seatId)
        evtId = HandlerPlayerProperty::inst()->RegisterPropertyEvent(kCreditSeconds, gain, SkillEffects::kGoldItem);
    StartRoutine(Pay());
}

Routine GameEffectHammer::Pay() {
    co_await Seconds(kPayoutDelay);
    _TurntableEffect();
    if (Game::isSingleMode) ReportTutorialStep(kBiStrikeShown);
    co_await Seconds(kRemovalDelay);
    Destroy(GetNode());
}

void GameEffectHammer::_TurntableEffect() {
    // Has to be read before the panel is destroyed. The panel is already empty if, for instance,
    // the player left after the result; the turntable then takes the seat's fire point.
    const Vec2 at = titlePanel ? titlePanel->LocalPosition().xy() : Effects::FirePoint(seatId);
    Destroy(std::exchange(titlePanel, {}));
    turntableGo = SkillEffects::LoadTurntable(GetNode(), "gold_hammer_turntable", at, gain);
    // Other seats see the turntable, but the credit and its sound belong to the local player.
    if (seatId != Game::seatId) return;
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId);
    Audio::PlayEffect("gold_turntable");
    if (Game::isSingleMode) StartRoutine(OnTurntableOverBIEvent());
}

Routine GameEffectHammer::OnTurntableOverBIEvent() {
    co_await Seconds(kTurntableReportDelay);
    ReportTutorialStep(kBiTurntableOver);
}

void GameEffectHammer::OnPlayerLeave(int64_t /*userId*/, int seat) {
    if (seat != seatId) return;
    Destroy(std::exchange(turntableGo, {}));
    Destroy(std::exchange(titlePanel, {}));
    seatLeft_ = true;
    EndIfUnanswered();
}

// The crab would otherwise stand in the middle of the table for good.
void GameEffectHammer::EndIfUnanswered() {
    // The strike and the departure both call this, so whichever comes second ends the effect. Once
    // there is a result, Pay removes the node itself.
    if (seatLeft_ && hasStruck_ && !hasResult_) Destroy(GetNode());
}

}  // namespace Fish
