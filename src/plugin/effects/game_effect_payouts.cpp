/*
 * Shows the gold of a catch and ties each display to the credit behind it. A payout method loads
 * its display, fills in the fields and registers the credit for the local seat; the credit's id
 * then goes to the display, to a settle box on its node, or to both. The credit has a time limit,
 * so the gold arrives even if the display does not release it. BigWin differs in that its credit
 * already exists. The rest are displays without a credit: plain numbers, made-up coins, drops, the
 * summoning lamp, the boss's entry and lost health.
 */
#include "engine/base/log.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/config/fish_rows.h"
#include "plugin/config/item_id.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/ui/ui.h"
#include "plugin/effects/counters/boss_displays.h"
#include "plugin/effects/drops/item_flights.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"
#include "plugin/effects/payout/coin_flights.h"
#include "plugin/effects/payout/gain_displays.h"
#include "plugin/effects/payout/game_effect_settle_box.h"

namespace Fish {
namespace {

using namespace Effects;

// The seconds after which a display's gold is credited, if the display has not released it by then.
constexpr float kFlightCredit = 2.5f;
constexpr float kPieCredit = 3;
constexpr float kScrollCredit = 3;
constexpr float kTurntableCredit = 12;
constexpr float kCounterCredit = 15;

constexpr Vec2 kDropScatter{48, 48};

/// The gold of one catch, and what goes with it.
struct Payout {
    int seatId;
    int64_t gold;
    // False shows the gold without registering a credit, so the id is 0.
    bool isPropertyChange;
    int boxId;

    bool IsLocal() const { return seatId == Game::seatId; }

    /// Gives the credit's id, or 0.
    int Credit(float seconds) const {
        return isPropertyChange ? CreditLocalSeat(seatId, seconds, gold, ItemId::kGold) : 0;
    }

    /// Credits the gold, and lets the display carry the box if there is one.
    int SettleWith(const Ref<Node>& display, float seconds) const {
        // The credit comes first because the box needs its id. The box does not depend on there
        // being a credit: a local catch with box 7 and no property change still gets its box, with
        // id 0.
        const int evtId = Credit(seconds);
        if (IsLocal() && boxId > 0) GameEffectSettleBox::Create(display, boxId, evtId);
        return evtId;
    }
};

Config::Row<Config::Fish> FishRow(int fishResId) {
    auto fish = Config::GetFish(fishResId);
    if (!fish) Log::Warning("No payout is shown for fish {0}, which has no table row", fishResId);
    return fish;
}

// Fills in what real and made-up coin flights share, but does not start the flight. The caller
// still has to set its own fields, `gold` or `fishScore`, and then call Init.
template <class Flight>
Ref<Flight> LoadFlight(const Ref<Node>& layer, std::string_view prefabName, int seatId, const Config::Fish& fish,
                       Vec2 fishPos, bool isRecovery) {
    const Vec2 target = FirePoint(seatId);
    const auto flight = CoinFlight::Take<Flight>(layer, prefabName);
    if (!flight) return {};
    flight->ptFrom = fishPos;
    flight->ptTo = target;
    flight->fishValue = static_cast<int>(fish.fishValue);
    flight->fishType = fish.fishType;
    flight->seatId = seatId;
    flight->goldDelayTime = 0;
    flight->isRecovery = isRecovery;
    return flight;
}

template <class Flight>
void FlyFake(const Ref<Node>& layer, std::string_view prefabName, int seatId, int fishResId, Vec2 fishPos,
             bool isRecovery, bool isRoundGain) {
    const auto fish = FishRow(fishResId);
    // A missing row gives a null flight, so the one check below covers both the row and the
    // template.
    const auto flight = fish ? LoadFlight<Flight>(layer, prefabName, seatId, *fish, fishPos, isRecovery) : nullptr;
    if (!flight) return;
    flight->fishScore = fish->score;
    flight->isRoundGain = isRoundGain;
    flight->Init();
}

Ref<GameEffectGoldPie> ShowPie(const Ref<Node>& layer, Vec2 fishPos, const Payout& payout) {
    const Vec2 target = FirePoint(payout.seatId);
    const auto pie = Load<GameEffectGoldPie>(layer, "gold_pie");
    if (!pie) return {};
    pie->ptFrom = fishPos;
    pie->ptTo = target;
    pie->goldDelayTime = 0;
    pie->evtId = payout.SettleWith(pie->GetNode(), kPieCredit);
    return pie;
}

// Sets the fields that scroll and turntable share and leaves the credit to the caller, since the
// two handle it differently. The display stands at the seat's fire point, not at the fish.
template <class Display>
Ref<Display> LoadGainDisplay(const Ref<Node>& layer, std::string_view prefabName, int fishId, int fishResId,
                             const Payout& payout) {
    const Vec2 firePoint = FirePoint(payout.seatId);
    const auto display = Load<Display>(layer, prefabName);
    if (!display) return {};
    display->pt = firePoint;
    display->seatId = payout.seatId;
    display->gold = payout.gold;
    display->fishId = fishId;
    display->fishResId = fishResId;
    return display;
}

void ShowCounter(const Ref<Node>& layer, std::string_view prefabName, std::string_view logLine, int fishId,
                 int fishResId, Vec2 fishPos, const Payout& payout) {
    const Vec2 firePoint = FirePoint(payout.seatId);
    const auto fish = FishRow(fishResId);
    const auto counter = fish ? Load<GameEffectFloatTurntable>(layer, prefabName) : nullptr;
    if (!counter) return;
    counter->ptFrom = fishPos;
    counter->ptTo = firePoint;
    counter->scoresConfig = fish->scoreMultiples;
    counter->fishId = fishId;
    counter->seatId = payout.seatId;
    counter->gold = payout.gold;
    // The fish may already have left the field. `fishGo` is then not set, and the counter has
    // `fishPos` to go by.
    if (const Ref<BattleView> view = BattleView::Current())
        if (const Ref<FishView> alive = view->GetFishByFishId(fishId)) counter->fishGo = alive->GetNode();

    // Other seats' counters are shown too, but without a credit, a log line or a box.
    if (!payout.IsLocal()) return;
    const int evtId = payout.Credit(kCounterCredit);
    Log::Info(logLine, payout.boxId, evtId);  // A trace of the credit that the settle box will confirm.
    // Unlike in SettleWith, the box is created whatever `boxId` is.
    GameEffectSettleBox::Create(counter->GetNode(), payout.boxId, evtId);
}

}  // namespace

// The flight shows the gold itself, whatever the weapon's stake.
void GameEffect::GoldFly(int seatId, int fishResId, Vec2 fishPos, int64_t gold, int, bool isPropertyChange,
                         bool isRecovery, int boxId) {
    const auto fish = FishRow(fishResId);
    if (!fish) return;
    const auto flight = LoadFlight<GameEffectGoldFly>(GetNode(), "gold_fly", seatId, *fish, fishPos, isRecovery);
    if (!flight) return;
    flight->gold = gold;
    flight->Init();
    // The credit is registered only once there is a flight to release it; a missing row or
    // template has ended the call before this.
    flight->evtId = Payout{seatId, gold, isPropertyChange, boxId}.SettleWith(flight->GetNode(), kFlightCredit);
}

void GameEffect::GoldPie(int seatId, Vec2 fishPos, int64_t gold, bool isPropertyChange, bool, int boxId) {
    ShowPie(GetNode(), fishPos, {seatId, gold, isPropertyChange, boxId});
}

void GameEffect::GoldPieNodelay(int seatId, Vec2 fishPos, int64_t gold, bool isPropertyChange, bool, int boxId) {
    // The one difference from GoldPie: the pie is set up in the same way, credit included, and
    // then loses its starting delay.
    if (const auto pie = ShowPie(GetNode(), fishPos, {seatId, gold, isPropertyChange, boxId})) pie->runDelayTime = 0;
}

void GameEffect::GoldScroll(int seatId, Vec2, int fishId, int fishResId, int64_t gold, bool isPropertyChange, bool,
                            int boxId) {
    const Payout payout{seatId, gold, isPropertyChange, boxId};
    const auto scroll = LoadGainDisplay<GameEffectGoldScroll>(WinLayer(), "gold_scroll", fishId, fishResId, payout);
    if (!scroll) return;
    // The first sibling is drawn behind the others, so the scroll does not cover a turntable that
    // is still showing.
    if (goTurntable) scroll->GetNode()->SetAsFirstSibling();
    // The id is not stored on the scroll, so only a settle box gets it. With `boxId` 0 no box is
    // made, and the credit falls due after `kScrollCredit`, 3 s.
    payout.SettleWith(scroll->GetNode(), kScrollCredit);
}

void GameEffect::GoldTurntable(int seatId, Vec2, int fishId, int fishResId, int64_t gold, int weaponId,
                               bool isPropertyChange, bool, int boxId) {
    const auto fish = FishRow(fishResId);
    if (!fish) return;
    const Payout payout{seatId, gold, isPropertyChange, boxId};
    const auto turntable =
        LoadGainDisplay<GameEffectTurntable>(WinLayer(), "gold_turntable", fishId, fishResId, payout);
    if (!turntable) return;
    turntable->weaponId = weaponId;
    turntable->scoresConfig = fish->scoreMultiples;
    // Recorded before the check for the local seat, because a scroll must go behind another seat's
    // turntable as well.
    goTurntable = turntable->GetNode();

    if (!payout.IsLocal()) return;
    turntable->evtId = payout.Credit(kTurntableCredit);
    // Here the box depends on there being a property change, not on `boxId` being above 0 as in
    // SettleWith.
    if (isPropertyChange) GameEffectSettleBox::Create(goTurntable, boxId, turntable->evtId);
    Audio::PlayEffect("gold_turntable");
}

void GameEffect::FloatScroll(int seatId, int fishId, int fishResId, Vec2 fishPos, int64_t gold, int boxId,
                             bool isPropertyChange) {
    // Both floating counters use the same component and path; they differ in template and log
    // line.
    ShowCounter(WinLayer(), "gold_float_number", "FloatScroll boxId={0} evtId={1}", fishId, fishResId, fishPos,
                {seatId, gold, isPropertyChange, boxId});
}

void GameEffect::FloatTurntable(int seatId, int fishId, int fishResId, Vec2 fishPos, int64_t gold, int boxId,
                                bool isPropertyChange) {
    ShowCounter(WinLayer(), "gold_float_turntable", "FloatTurntable boxId={0} evtId={1}", fishId, fishResId, fishPos,
                {seatId, gold, isPropertyChange, boxId});
}

void GameEffect::BigWin(int64_t gain, int evtId, int boxId) {
    const auto win = Load<GameEffectBigwin>(UI::view ? UI::view : GetNode(), "gold_bigwin");
    if (!win) return;
    win->gain = gain;
    win->evtId = evtId;
    win->boxId = boxId;

    // Three cases follow. A box id above 0 gives the win a settle box that holds the credit's id.
    // An id of 0 in single mode triggers the credit's event at once, without waiting for the
    // display. With 0 outside single mode neither happens, and the id is held by the win alone.
    const bool isOffline = boxId == 0 && Game::isSingleMode;
    if (boxId > 0 || isOffline) Log::Debug("1525   BigWin  boxId: {0}", boxId);
    if (boxId > 0) GameEffectSettleBox::Create(win->GetNode(), boxId, evtId);
    if (isOffline) EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId);
}

void GameEffect::GoldNum(int seatId, Vec2 fishPos, int64_t gold) {
    // Numbers go to the figures' layer, so flying coins pass behind them.
    const auto number = Load<GameEffectGoldNum>(FigureLayer(), "gold_num");
    if (!number) return;
    number->pt = fishPos;
    number->seatId = seatId;
    number->gold = gold;
}

void GameEffect::GoldFlyFake(int seatId, int fishResId, Vec2 fishPos, bool isRecovery, bool isRoundGain) {
    FlyFake<GameEffectGoldFlyFake>(GetNode(), "gold_fly_fake", seatId, fishResId, fishPos, isRecovery, isRoundGain);
}

void GameEffect::GoldFlyFakeNoNumber(int seatId, int fishResId, Vec2 fishPos, bool isRecovery, bool isRoundGain) {
    FlyFake<GameEffectGoldFlyFakeNoNumber>(GetNode(), "gold_fly_nonumber", seatId, fishResId, fishPos, isRecovery,
                                           isRoundGain);
}

void GameEffect::PearlFly(Vec2 fishPos, Vec2 targetPos, Callback<> finish, int flyCount) {
    const auto flight = Load<GameEffectDiamondFly>(GetNode(), "pearl_fly");
    if (!flight) return;
    flight->ptFrom = Scatter(fishPos, kDropScatter);
    // With the default offset of (-50, -10), a target of (400, 300) becomes (350, 290).
    // CompetitionFly shifts its target in the same way.
    flight->ptTo = targetPos + targetOffset;
    flight->count = flyCount;
    // The callback goes to the flight, so it is dropped without being called when the template is
    // missing.
    flight->finishAction = std::move(finish);
}

void GameEffect::CompetitionFly(Vec2 fishPos, Vec2 targetPos, int itemId, int flyCount) {
    const auto flight = Load<GameEffectCompetitionDropFlyRevision>(GetNode(), "competition_drop_fly_revision");
    if (!flight) return;
    flight->dropCnt = flyCount;
    flight->ptFrom = Scatter(fishPos, kDropScatter);
    flight->ptTo = targetPos + targetOffset;
    flight->itemId = itemId;
}

void GameEffect::Summon(Vec2 fromPos, Vec3 destPos) {
    const Ref<Node> lamp = Load(GetNode(), "e_zhaohuan_fly");
    if (!lamp) return;
    lamp->SetLocalPosition(fromPos);
    // The lamp reaches its target after 0.3 s and loads the hit effect as its own child. It then
    // has to stay for the 5 s in which the hit plays, since removing it, 5.3 s after the start,
    // takes the hit away too.
    RunAction(lamp, GAction::Sequence(GAction::MoveTo(0.3f, destPos),
                                      GAction::CallFunc({lamp, [lamp] { Load(lamp, "e_zhaohuan_hit"); }}),
                                      GAction::DelayTime(5), GAction::RemoveSelf()));
    Audio::PlayEffect("skill_summon");
}

void GameEffect::BossComing() { Load<GameEffectBossComing>(GetNode(), "boss_coming"); }

void GameEffect::BeastLoseHp(Vec2 fishPos, int64_t loseHp, int64_t userId) {
    if (const auto damage = Load<GameEffectBeastLoseHp>(GetNode(), "beast_lose_hp"))
        damage->Play(fishPos, loseHp, userId);
}

}  // namespace Fish
