/*
 * Handles one bomb from the aiming touch to its result, with the server between the steps. The
 * touch only sends a request; NBOMB_FIRE starts the flight and, for the seat's owner, a parallel
 * timer that reports the fish caught. NBOMB_EXPLODE brings the gain, and Result shows it and
 * destroys the node. The flags fired_ and ended_ let each server event take effect once.
 */
#include "plugin/effects/skills/game_effect_nbomb.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/position.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"
#include "plugin/effects/skills/skill_parts.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/skill_requests.h"

namespace Fish {
namespace {

// Shared by the flight, the screen shake and the report, which therefore all fall on the moment of
// landing.
constexpr float kFlightSeconds = 2.7f;
constexpr float kShakeSeconds = 1.5f;
constexpr float kShakeStrength = 0.1f;
constexpr float kBlastRadius = 3.5f;  // View units.
constexpr float kBlastSpacing = 0.3f;
// This and kNoWinDelay are counted from the arrival of the server's result, not from the landing.
constexpr float kWinDelay = 3;
constexpr float kNoWinDelay = 2;
constexpr float kCreditSeconds = 10;

}  // namespace

void GameEffectNbomb::Describe(Class<GameEffectNbomb>& c) {
    c.RuntimeField("seatId", &GameEffectNbomb::seatId)
        .RuntimeField("skillId", &GameEffectNbomb::skillId)
        .Method("Init", &GameEffectNbomb::Init);
}

void GameEffectNbomb::Init(int seat, int skill) {
    seatId = seat;
    skillId = skill;
    // Only the local player can aim. For other seats the object just waits for the server's
    // events.
    if (seatId != Game::seatId) return;
    listener = std::make_shared<TouchListener>();
    listener->swallow = true;
    listener->onTouchBegin.Add(this, &GameEffectNbomb::OnTouchBegin);
    listener->onTouchEnd.Add({this, &GameEffectNbomb::OnTouchEnd});
    TouchEngine::Add(listener);
}

void GameEffectNbomb::OnEnable() {
    EventCenter::Listen(Events::NBOMB_FIRE, {this, &GameEffectNbomb::OnNbombFire});
    EventCenter::Listen(Events::NBOMB_EXPLODE, {this, &GameEffectNbomb::OnNbombExplode});
    EventCenter::Listen(Events::PLAYER_LEAVE, {this, &GameEffectNbomb::OnPlayerLeave});
}

void GameEffectNbomb::OnDisable() {
    EventCenter::Ignore(Events::NBOMB_FIRE, {this, &GameEffectNbomb::OnNbombFire});
    EventCenter::Ignore(Events::NBOMB_EXPLODE, {this, &GameEffectNbomb::OnNbombExplode});
    EventCenter::Ignore(Events::PLAYER_LEAVE, {this, &GameEffectNbomb::OnPlayerLeave});
    // Still set if the player never fired; after a shot OnTouchEnd has already removed it.
    if (listener) TouchEngine::Remove(std::exchange(listener, nullptr));
    Audio::StopEffect("effect_nbomb");
}

bool GameEffectNbomb::OnTouchBegin(Vec2 /*point*/) { return true; }

// The bomb is shown only once the server has echoed the shot.
void GameEffectNbomb::OnTouchEnd(Vec2 point) {
    // An empty listener means that the shot has been used, so one object sends at most one
    // request.
    if (!listener) return;
    NetSender::NbombFire(skillId, Position::Value2PercentUI(point));
    TouchEngine::Remove(std::exchange(listener, nullptr));
}

void GameEffectNbomb::OnNbombFire(int seat, Vec2 percent) {
    // The seat is tested first, so another seat's bomb does not set fired_.
    if (seat != seatId || std::exchange(fired_, true)) return;
    // The event carries percentages, as OnTouchEnd sent them, and they are turned back into this
    // screen's UI units.
    const Vec2 target = Position::Percent2ValueUI(percent.x, percent.y);
    ShowFlight(target);
    const auto player = Game::players ? Game::players->Get(seatId) : nullptr;
    // Started apart from ShowFlight, so the catch is still reported if an effect fails to load and
    // the flight is cut short.
    if (player && SkillEffects::IsOwner(seatId)) StartRoutine(ReportBlast(target));
}

void GameEffectNbomb::ShowFlight(Vec2 target) {
    const int relativeSeat = Position::GetRelativeSeat(seatId);
    const Ref<Node> flight = Effects::Load(GetNode(), "e_hedan_super_fly");
    if (!flight) return;
    flight->SetLocalPosition(Position::GetBatteryPositionUI(relativeSeat));
    // Relative seats from 3 upwards have the bomb turned half round.
    if (relativeSeat >= 3) flight->SetLocalEuler({0, 0, 180});
    RunAction(flight, GAction::MoveTo(kFlightSeconds, target)->Ease(EaseType::QuadIn));
    // Loaded at launch and placed on the target straight away, not when the bomb lands.
    const Ref<Node> blast = Effects::Load(GetNode(), "e_hedan_super_explode");
    if (!blast) return;
    blast->SetLocalPosition(target);
    StartRoutine(Blast(target));
}

Routine GameEffectNbomb::Blast(Vec2 /*target*/) {
    // The sound starts with the flight; only the shake waits for the landing.
    Audio::PlayEffect("effect_nbomb");
    co_await Seconds(kFlightSeconds);
    if (GameEffect::inst) GameEffect::inst->ScreenShakeCustomize(kShakeSeconds, kShakeStrength);
}

Routine GameEffectNbomb::ReportBlast(Vec2 target) {
    co_await Seconds(kFlightSeconds);
    // The fish are gathered after the wait, so the list holds those near the target at the
    // landing, not at the throw.
    NetSender::NbombExplode(skillId, SkillEffects::FishesAround(target, kBlastRadius, kBlastSpacing), seatId);
}

void GameEffectNbomb::OnNbombExplode(int seat, int64_t win) {
    if (seat != seatId || std::exchange(ended_, true)) return;
    StartRoutine(Result(win));
}

Routine GameEffectNbomb::Result(int64_t gain) {
    const bool isLocal = seatId == Game::seatId;
    if (gain != 0) {
        // The id is needed only by BigWin below, which is likewise shown to the local player
        // alone.
        if (isLocal)
            evtId = HandlerPlayerProperty::inst()->RegisterPropertyEvent(kCreditSeconds, gain, SkillEffects::kGoldItem);
        co_await Seconds(kWinDelay);
        if (isLocal && GameEffect::inst) GameEffect::inst->BigWin(gain, evtId, 0);
    } else {
        co_await Seconds(kNoWinDelay);
        // Other players get no message when a bomb wins nothing, but their copy still waits before
        // it is destroyed.
        if (isLocal) MessageBox::Inst()->Show(Config::Str("string_meidazhao"));
    }
    Destroy(GetNode());
}

// The bomb and its sound go with the player who dropped it.
void GameEffectNbomb::OnPlayerLeave(int64_t /*userId*/, int seat) {
    // The local player's own bomb is not removed here; it ends through Result.
    if (seat == seatId && seat != Game::seatId) Destroy(GetNode());
}

}  // namespace Fish
