/*
 * Plays the server's replies for the skills through SkillStage's Receive and checks what they
 * leave behind: flags in Game::play, fields of the seated players, overlays in effects, and the
 * events they raise. SitWithEffects comes first in each test, then Record names the events to
 * write down, since an event raised before Record would be missed. Take hands back the written
 * lines in order and empties the record, so a second Take shows only what came after the first.
 * Seat 1 is the local player and seat 2 another one, which is why many checks are made for both.
 */
#include <gmock/gmock.h>

#include "plugin/battle/table/fish_manager.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "tests/plugin/battle/skill_stage.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SkillHandlers = SkillStage;

TEST_F(SkillHandlers, LockEndingDuringFuryKeepsTheTargetAndTheMarkUntilFuryEnds) {
    SitWithEffects();
    Record({"set_lock_stat", "set_fury_stat", "battery_lock_fish", "battery_unlock_fish"});
    // LockGo is indexed by seat less one, so seat 1's mark is LockGo[0] and seat 2's, checked at
    // the end, is LockGo[1].
    Receive("focus_use", {{"reason", 0}, {"seatId", 1}, {"useDmd", 1}});
    EXPECT_TRUE(Game::play->isSkillLock);
    EXPECT_TRUE(effects->LockGo[0]);
    Receive("storm_use", {{"reason", 0}, {"seatId", 1}});
    // Fury gets its target in a message of its own; without it lockFishId would have no 77 to keep
    // once the lock is released.
    Receive("storm_fish", {{"seatId", 1}, {"fId", 77}});
    Receive("focus_release", {{"seatId", 1}});
    const auto me = Game::players->me();
    EXPECT_FALSE(Game::play->isSkillLock);
    EXPECT_EQ(me->lockFishId, 77);
    EXPECT_TRUE(effects->LockGo[0]) << "the fury mark stays";

    Receive("storm_release", {{"seatId", 1}});
    EXPECT_EQ(me->lockFishId, 0);
    EXPECT_FALSE(me->isFury || Game::play->isSkillFury);
    EXPECT_FALSE(effects->LockGo[0]);
    // The last flag of the first two lines follows useDmd: focus_use sends 1 and gives true,
    // storm_use leaves it out and gives false. battery_unlock_fish comes after the end of each
    // skill, although the first one leaves target 77 in place.
    EXPECT_THAT(Take(), ElementsAre("set_lock_stat 1 true true", "set_fury_stat 1 true false", "battery_lock_fish 1 77",
                                    "set_lock_stat 1 false false", "battery_unlock_fish 1",
                                    "set_fury_stat 1 false false", "battery_unlock_fish 1"));

    // Another seat's lock changes only that seat.
    Receive("focus_use", {{"reason", 0}, {"seatId", 2}});
    // isSkillLock speaks for the local seat alone, while the mark is shown for whichever seat
    // locks.
    EXPECT_FALSE(Game::play->isSkillLock);
    EXPECT_TRUE(effects->LockGo[1]);
}

TEST_F(SkillHandlers, ARefusalChangesNothingAndTellsOnlyTheSeatThatAsked) {
    SitWithEffects();
    Record({"set_lock_stat", "set_fury_stat", "evt_freeze", "laser_begin", "nbomb_begin", "skill_summon"});
    Receive("focus_use", {{"reason", 1}, {"seatId", 2}, {"msg_key", "string_daojushuliangbuzu"}});
    EXPECT_FALSE(IsShown("message_tips2"));
    // The reasons differ on purpose: any value but 0 refuses, and the -1 of laser_use would slip
    // through a test for reason > 0.
    const std::pair<const char*, int> refusals[] = {{"focus_use", 1},  {"storm_use", 2}, {"skill_freeze", 1},
                                                    {"laser_use", -1}, {"nbomb_use", 3}, {"magicLamp", 1}};
    for (const auto& [key, reason] : refusals)
        Receive(key, {{"reason", reason}, {"seatId", 1}, {"msg_key", "string_daojushuliangbuzu"}});
    // The record has run since before seat 2's refusal, so this covers that one as well as the six
    // of seat 1.
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(Game::play->isSkillLock || Game::play->isSkillFrozen);
    // Each refusal opens its own tip, six in all, instead of reusing the one that is already
    // shown.
    EXPECT_EQ(FindAll("message_tips2").size(), std::size(refusals));
    EXPECT_TRUE(ShowsText("Not enough props"));
}

TEST_F(SkillHandlers, AFreezeThatExtendsAnotherKeepsTheFirstStart) {
    SitWithEffects();
    Record({"evt_freeze", "evt_unfreeze"});
    const double start = kServerStart + 10;
    // A wave still waiting to enter carries an absolute enterTime, so a freeze has to push it back
    // by the time it lasted.
    Game::fishManager->Cache("school_1", 500, 60);
    const double queued = Game::fishManager->GetByFishId(500)->enterTime;

    // A release without a freeze would move every wave by the whole of the server's time.
    Receive("freeze_release", {{"releaseTime", start}});
    EXPECT_EQ(Game::fishManager->GetByFishId(500)->enterTime, queued);

    Receive("skill_freeze", {{"reason", 0}, {"seatId", 2}, {"frozenTime", start}, {"useDmd", 0}});
    // The second freeze begins two seconds into the first, and frozenBgnTime must stay at start:
    // overwritten, the release would move the waves by 10 seconds instead of 12.
    Receive("skill_freeze", {{"reason", 0}, {"seatId", 1}, {"frozenTime", start + 2}, {"useDmd", 1}});
    EXPECT_TRUE(Game::play->isSkillFrozen);
    EXPECT_EQ(Game::play->frozenBgnTime, start);
    EXPECT_EQ(effects->freezeGo.size(), 2u) << "one overlay for each freeze";
    Receive("freeze_release", {{"releaseTime", start + 12}});
    EXPECT_FALSE(Game::play->isSkillFrozen);
    EXPECT_EQ(Game::play->frozenBgnTime, 0);
    EXPECT_THAT(effects->freezeGo, IsEmpty());
    // The shift is the release time less the first start: (start + 12) - start = 12. One release
    // ends both freezes and clears both overlays.
    EXPECT_DOUBLE_EQ(Game::fishManager->GetByFishId(500)->enterTime, queued + 12);
    // The early release left no evt_unfreeze here; the single one names the first start and the
    // release, 1700000010 and 1700000022.
    EXPECT_THAT(Take(), ElementsAre("evt_freeze 2 1700000010 false", "evt_freeze 1 1700000012 true",
                                    "evt_unfreeze 1700000010 1700000022"));
}

TEST_F(SkillHandlers, ALaserPaysEachCaughtFishUnderItsLevelsPseudoWeapon) {
    SitWithEffects();
    std::vector<int> weapons;
    // The expectations inside the listener run only if the event fires, so the weapons list is
    // what proves that it fired, and how often.
    EventCenter::Listen(Events::CATCH_SUCCESS, {&listener, [&](int reason, int seat, int, int fish,
                                                               const CommonItems& items, int weapon, bool, int) {
                                                    EXPECT_EQ(reason, DieReason::LASER);
                                                    EXPECT_EQ(seat, 2);
                                                    EXPECT_EQ(fish, 300);
                                                    EXPECT_EQ(items.at(0).itemCount, 900);
                                                    weapons.push_back(weapon);
                                                }});
    Record({"laser_begin", "laser_end", "laser_fire"});
    // The reference is held so that isAlive can still be read after the catch has killed the fish.
    const Ref<FishNode> fish = AddFish("school_1", 300, 3);
    Receive("laser_use", {{"reason", 0}, {"seatId", 2}, {"skillId", 5108}});
    EXPECT_EQ(Game::players->Get(2)->laserSkillId, 5108);
    EXPECT_FALSE(Game::play->isSkillLaser);
    EXPECT_TRUE(IsShown("effect_layer/GameEffect_Laser_2"));
    Receive("laser_shot", {{"seatId", 2}, {"loc", engine::Json::Array({0.25, 0.1})}});
    // A beam that passes through without a catch pays nothing and leaves the fish alive.
    Receive("laser_penetrate", {{"isCatched", 0}, {"seatId", 2}, {"fId", 300}});
    EXPECT_THAT(weapons, IsEmpty());
    // The message names no weapon: 2203 is found from skill 5108, which laser_use stored on the
    // seat. It must therefore arrive before laser_release sets laserSkillId back to 0.
    Receive("laser_penetrate", {{"isCatched", 1}, {"seatId", 2}, {"fId", 300}, {"gain", {{"chip", 900}}}});
    EXPECT_THAT(weapons, ElementsAre(2203));
    EXPECT_FALSE(fish->isAlive);
    Receive("laser_release", {{"seatId", 2}, {"win", 900}});
    EXPECT_EQ(Game::players->Get(2)->laserSkillId, 0);
    EXPECT_THAT(Take(), ElementsAre("laser_begin 2 5108", "laser_fire 2 _ 0", "laser_end 2 900"));

    // The local laser aims by itself, and its own shot's echo is ignored.
    Receive("laser_use", {{"reason", 0}, {"seatId", 1}, {"skillId", 5106}});
    EXPECT_TRUE(Game::play->isSkillLaser);
    Receive("laser_shot", {{"seatId", 1}, {"loc", engine::Json::Array({0.25, 0.1})}});
    EXPECT_THAT(Take(), ElementsAre("laser_begin 1 5106"));
}

TEST_F(SkillHandlers, ANuclearBombReportsItsWinThenEachFishItKilled) {
    SitWithEffects();
    Record({"nbomb_begin", "nbomb_fire", "nbomb_explode", "inner_skill_explode_fish", "fish_die"});
    Receive("supper_nbomb_use", {{"reason", 0}, {"seatId", 2}, {"useDmd", 1}});
    EXPECT_TRUE(IsShown("effect_layer/GameEffect_Nbomb_2"));
    Receive("supper_nbomb_shot", {{"seatId", 2}, {"loc", engine::Json::Array({0.1, 0.2})}});
    for (const int fishId : {401, 402, 403}) AddFish("school_1", fishId, 3);
    // The ids come out of order and one win is the text "100"; the events still go by ascending
    // id, with 100 as a number. The total is 200 + 100 + 300 = 600.
    Receive("supper_nbomb_explode",
            {{"seatId", 2}, {"win", 600}, {"catched", {{"402", 200}, {"401", "100"}, {"403", 300}}}});
    // The bomb's own win is reported first, then for each fish the blast's line followed by its
    // death. The message gives no skill id, yet nbomb_begin carries 5111.
    EXPECT_THAT(Take(), ElementsAre("nbomb_begin 2 5111 0 true", "nbomb_fire 2 _", "nbomb_explode 2 600",
                                    "inner_skill_explode_fish 5 2 0 401 100 0 2205 true 0", "fish_die 401 1101 5",
                                    "inner_skill_explode_fish 5 2 0 402 200 0 2205 true 0", "fish_die 402 1101 5",
                                    "inner_skill_explode_fish 5 2 0 403 300 0 2205 true 0", "fish_die 403 1101 5"));
}

TEST_F(SkillHandlers, AReturnedPropReachesTheCounterAtTheNextFixedStep) {
    SitWithEffects();
    const auto shown = HandlerPlayerProperty::inst();
    // The counter is compared with its own earlier value, so the check does not depend on what the
    // stage starts with.
    const int before = shown->locking;
    Receive("skill_return", {{"skillId", 5101}, {"gain", {{"itemId", 13101}, {"count", 2}}}});
    // The return is queued as a credit, and the counter moves only when a step pays it out.
    Step();
    EXPECT_EQ(shown->locking, before + 2);
}

TEST_F(SkillHandlers, ASummonTellsItsGroup) {
    SitWithEffects();
    Record({"skill_summon"});
    Receive("magicLamp", {{"reason", 0}, {"seatId", 2}, {"groupId", "summon_2"}, {"useDmd", 0}});
    // The group's id is passed on as sent, and useDmd 0 becomes false.
    EXPECT_THAT(Take(), ElementsAre("skill_summon 2 summon_2 false"));
}

}  // namespace
}  // namespace Fish
