/*
 * Hands the effect classes to the scene registry in one call, in groups of related effects such as
 * coin flights, item flights and rolling numbers.
 */
#include "plugin/effects/register_effects.h"

#include "engine/scene/registry.h"
#include "plugin/effects/counters/boss_displays.h"
#include "plugin/effects/counters/rolling_numbers.h"
#include "plugin/effects/drops/boss_round_drops.h"
#include "plugin/effects/drops/egg_drops.h"
#include "plugin/effects/drops/game_effect_drop.h"
#include "plugin/effects/drops/item_flights.h"
#include "plugin/effects/game_effect.h"
#include "plugin/effects/payout/coin_bursts.h"
#include "plugin/effects/payout/coin_flights.h"
#include "plugin/effects/payout/gain_displays.h"
#include "plugin/effects/payout/game_effect_fake_coin.h"
#include "plugin/effects/payout/game_effect_settle_box.h"

namespace Fish {

// The classes are template arguments, so a new effect needs its header included above as well as a
// place in one of the lists. GameEffectBomb and GameEffectDrill are not on them.
void RegisterEffects() {
    Register<GameEffect, GameEffectSettleBox, GameEffectFakeCoin>();
    Register<CoinFlight, NumberedCoinFlight, GameEffectGoldFly, GameEffectGoldFlyFake, GameEffectGoldFlyFakeNoNumber,
             GameEffectGoldNum, GameEffectGoldPie>();
    Register<WinArea, SeatGainDisplay, GameEffectGoldScroll, GameEffectTurntable, GameEffectFloatTurntable,
             GameEffectBigwin>();
    Register<GameEffectGoldExplode, GameEffectGoldEruptionFall, GameEffectExplodeFlash>();
    Register<CatchSuccessMsg, GameEffectDrop, GameEffectDropLaser, GameEffectCakeDrop, GameEffectCannonChipDrop>();
    Register<IconFlight, GameEffectItemFly, GameEffectCrystalFly, GameEffectDiamondFly, CompetitionFlight,
             GameEffectCompetitionDropFlyRevision, GameEffectCompetitionDropFly, GameEffectItemCollect>();
    Register<RollingLabel, GameEffectRollingNumber, GameEffectRollingNumberChangeTime,
             GameEffectRollingNumberPushPushMultiple, GameEffectRollingNumberSection,
             GameEffectCarrierBallFloatNumber>();
    // GameEffectCounter is the component that GameEffectBomb loads onto its crab and raises with
    // the bursts.
    Register<GameEffectBossComing, GameEffectBossPanelRoundGain, GameEffectBeastLoseHp, GameEffectCounter,
             GameEffectBlackhole>();
    Register<GameEffectEggDrop, GameEffectFragmentDrop, GameEffectFragment>();
}

}  // namespace Fish
