/*
 * Plays the special weapons' shows and checks their state, timing and payouts. The rules for the
 * bomb's jumps, the drill's angle and the palm's digits are static functions and are called
 * directly, with no table. The other checks seat the player first, since the effects layer comes
 * from that, then add the effect, call Init and drive it with events or plain waiting. Several of
 * them pair the local seat 1 with seat 2 to show that a show listens only to its own seat or
 * reports only to its owner.
 */
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/ui/text.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/effects/skills/game_effect_bomb.h"
#include "plugin/effects/skills/game_effect_drill.h"
#include "plugin/effects/skills/game_effect_hammer.h"
#include "plugin/effects/skills/game_effect_laser.h"
#include "plugin/effects/skills/game_effect_nbomb.h"
#include "plugin/effects/skills/game_effect_ru_lai_shen_zhang.h"
#include "plugin/effects/skills/skill_parts.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "tests/plugin/battle/skill_stage.h"

namespace Fish {
namespace {

using testing::ElementsAre;

using SkillShows = SkillStage;

TEST_F(SkillShows, ALaserFromAnotherSeatRunsFourLegsAndReportsNothing) {
    SitWithEffects();
    const Ref<GameEffectLaser> laser = effects->AddEffect<GameEffectLaser>("GameEffect_Laser_2");
    laser->Init(2, 5109);
    Step();
    EXPECT_FALSE(laser->readyFire) << "only the local seat aims";
    // Seat 1 fires while the laser belongs to seat 2, so the laser must let this event pass.
    EventCenter::Trigger(Events::LASER_FIRE, 1, Vec2{0, 200}, 0);
    Wait(0.5f);
    EXPECT_FALSE(laser->transHead) << "another seat's shot";
    EventCenter::Trigger(Events::LASER_FIRE, 2, Vec2{0, 200}, 0);
    Wait(0.2f);
    EXPECT_FALSE(laser->transHead) << "the beam waits 0.4 s";
    Wait(0.3f);
    ASSERT_TRUE(laser->transHead);
    WaitUntil(
        "the head has gone after its last edge", [&] { return !laser->transHead; }, 10);
    // Three rebounds make four legs, and four legs have five end points.
    EXPECT_EQ(laser->rebound, 3);
    EXPECT_EQ(laser->laserBodies.size(), 4u);
    EXPECT_EQ(laser->edgePoints.size(), 5u);
    // Only the inner points, 1 to 3, are rebounds; the first and the last are left out. The points
    // are kept in view coordinates and must be converted before the edge test.
    for (size_t i = 1; i + 1 < laser->edgePoints.size(); ++i) {
        const Fish::SkillEffects::EdgeContact edge =
            Fish::SkillEffects::TouchesEdge(Position::View2UI(laser->edgePoints[i]));
        EXPECT_TRUE(edge.side || edge.topBottom) << "leg " << i << " starts at an edge";
    }
    EventCenter::Trigger(Events::LASER_END, 2, 0);
    Wait(1.2f);
    EXPECT_FALSE(laser) << "it goes a second after the end";
}

TEST_F(SkillShows, TheBombCrabsJumpsGoAcrossAndNeverUpOneSide) {
    Random::Seed(7);
    for (int round = 0; round < 50; ++round) {
        // The crab visits all four corners in turn: (-300, 150), (300, 150), (-300, -150), (300,
        // -150). Fifty rounds give each corner many random lists.
        const Vec2 crab{round % 2 ? 300.f : -300.f, round % 4 < 2 ? 150.f : -150.f};
        const std::vector<int> list = GameEffectBomb::RandomBurstPosition(5, crab);
        ASSERT_EQ(list.size(), 5u);
        // Every list closes with 0. The loop below therefore stops one short of the end and checks
        // each jump only against the one before it.
        EXPECT_EQ(list.back(), 0);
        EXPECT_TRUE(GameEffectBomb::FirstBurstPositionRestrcit(list.front(), crab));
        for (size_t i = 1; i + 1 < list.size(); ++i)
            EXPECT_TRUE(GameEffectBomb::RandomBurstPositionRestrcit(list[i], list[i - 1]));
    }
    // The top right crab goes first to the bottom left.
    EXPECT_EQ(GameEffectBomb::RandomBurstPosition(2, {300, 150}), (std::vector<int>{1, 0}));
    // A single burst leaves room for nothing but the closing 0.
    EXPECT_EQ(GameEffectBomb::RandomBurstPosition(1, {300, 150}), (std::vector<int>{0}));
    EXPECT_EQ(GameEffectBomb::RandomBurstPosition(9, {300, 150}).size(), 5u) << "more bursts than fit are cut to five";
}

TEST_F(SkillShows, ASpentDrillTurnsAwayFromTheAxes) {
    // Pairs of input and expected output. (0.1, 0.9) lies close to an axis and is moved to (0.5,
    // 0.865), while (-0.6, 0.6) is far enough from both and stays. Negative signs are kept, a
    // component of 0 becomes positive, and the result needn't have length 1.
    const std::pair<Vec2, Vec2> cases[] = {{{0.1f, 0.9f}, {0.5f, 0.865f}},
                                           {{-0.3f, -0.2f}, {-0.5f, -0.7f}},
                                           {{0.95f, 0}, {0.865f, 0.7f}},
                                           {{-0.6f, 0.6f}, {-0.6f, 0.6f}}};
    for (const auto& [in, out] : cases) {
        const Vec2 revised = GameEffectDrill::_ReviseDrillAngle(in);
        EXPECT_FLOAT_EQ(revised.x, out.x);
        EXPECT_FLOAT_EQ(revised.y, out.y);
    }
}

TEST_F(SkillShows, ThePalmRollsOnlyItsLeadingDigitsAndHoldsItsRoundsToFive) {
    // At most four leading digits roll: 12345678 rolls 1234 over a tail of 10000, 9999 rolls
    // whole, and 10000 rolls 1000 over a tail of 10.
    EXPECT_EQ(GameEffectRuLaiShenZhang::TailLength(12345678), 10000);
    EXPECT_EQ(GameEffectRuLaiShenZhang::TailLength(9999), 1);
    EXPECT_EQ(GameEffectRuLaiShenZhang::TailLength(10000), 10);

    SitWithEffects();
    const struct { int rounds, held; } cases[] = {{0, 1}, {9, 5}, {2, 2}};
    int bossId = 900;
    for (const auto& c : cases) {
        // The fish must be there before Init, which looks its boss up by id. Each case uses a new
        // id.
        AddFish("special_palm", ++bossId, 6);
        const auto palm = effects->AddEffect<GameEffectRuLaiShenZhang>("1409_rulaishengzhang_effect");
        palm->Init(2, bossId, c.rounds, 1000, -1);
        ASSERT_TRUE(palm->fishObj) << "it has taken its boss";
        EXPECT_EQ(palm->round, c.held);
        EXPECT_EQ(palm->gains[c.held], 1000);
        // The last round shows the whole gain and the first an equal share: 200 of 1000 with five
        // rounds, 500 with two. With one round, first and last are the same.
        EXPECT_EQ(palm->gains[1], c.held == 1 ? 1000 : 1000 / c.held);
        EXPECT_FLOAT_EQ(palm->textRollingTime[c.held], 3);
        Destroy(palm->GetNode());
        Step();
    }
}

TEST_F(SkillShows, AnUnaimedDrillFiresByItselfAfterItsCountdown) {
    SitWithEffects();
    Game::play->lastFirePtUI = {120, 160};
    AddFish("special_drill", 610, 4);
    Record({"drill_set", "drill_fire"});
    const auto drill = effects->AddEffect<GameEffectDrill>("1401_drill_effect");
    drill->Init(1, view->GetFishPosUI(610), 610, 1401);
    Wait(1.2f);
    ASSERT_TRUE(drill->countdownText);
    // The countdown reads 32 at 1.2 s and 1 at 32.2 s, and the shot has gone by 33.2 s.
    EXPECT_EQ(drill->countdownText->text, "32");
    Wait(3);
    EXPECT_THAT(Take(), ElementsAre("drill_set 1"));
    EXPECT_TRUE(drill->readyFire);
    Wait(28);
    EXPECT_EQ(drill->countdownText->text, "1");
    Wait(1);
    EXPECT_THAT(Take(), ElementsAre("drill_fire 1 _ 610"));
    EXPECT_TRUE(drill->alreadyFire);
    EXPECT_TRUE(drill->transDrill) << "the local event starts the drill";
    Step();
    EXPECT_FALSE(drill->countdownText) << "the countdown goes with the shot";
}

TEST_F(SkillShows, ANuclearBombThatCatchesNothingSaysSoToItsOwnerOnly) {
    SitWithEffects();
    // Both seats own a bomb and both explode with a gain of 0, yet only one message box may
    // appear, the local seat's.
    for (const int seatId : {2, 1}) {
        const auto bomb = effects->AddEffect<GameEffectNbomb>("GameEffect_Nbomb_" + std::to_string(seatId));
        bomb->Init(seatId, 5110);
    }
    Step();
    EventCenter::Trigger(Events::NBOMB_EXPLODE, 2, int64_t{0});
    EventCenter::Trigger(Events::NBOMB_EXPLODE, 1, int64_t{0});
    Wait(2.2f);
    EXPECT_EQ(FindAll("message_box").size(), 1u);
    EXPECT_TRUE(ShowsText("The bomb caught nothing"));
    EXPECT_FALSE(IsShown("GameEffect_Nbomb_1") || IsShown("GameEffect_Nbomb_2"));
}

TEST_F(SkillShows, TheOfflineHammerPaysItsOwnStrike) {
    SitWithEffects();
    Game::isSingleMode = true;
    AddFish("special_hammer", 640, 4);
    const auto shown = HandlerPlayerProperty::inst();
    shown->gold = 1000;
    const auto hammer = effects->AddEffect<GameEffectHammer>("1402_hammer_effect");
    hammer->Init(1, 640, 1403);
    EXPECT_EQ(hammer->skillId, 5117);
    EXPECT_TRUE(hammer->crab_go);
    // The gain is known by 9.2 s but isn't shown in the gold until the turntable is up, at about
    // 10.7 s. The hammer is gone by about 16.3 s.
    Wait(9.2f);
    EXPECT_EQ(hammer->gain, GameEffectHammer::kOfflineGain);
    EXPECT_EQ(shown->gold, 1000) << "the gold lands with the payout display";
    Wait(1.5f);
    EXPECT_TRUE(hammer->turntableGo);
    Step(2);
    EXPECT_EQ(shown->gold, 1000 + GameEffectHammer::kOfflineGain);
    Wait(5.6f);
    EXPECT_FALSE(hammer);
    // The flag is static and would otherwise carry over into later tests.
    Game::isSingleMode = false;
}

}  // namespace
}  // namespace Fish
