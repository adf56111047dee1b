/*
 * Mounts players' cannons on a seated table and checks what they show: the kind of weapon, its
 * angle, the laser and drill that take its place, and the beam of a fury shot. Tests sit down
 * first, because Mount takes the player from Game::players, then change the player's fields or
 * trigger events and read the result from the scene nodes. ROTATE_BATTERY names the player by user
 * id, while the other events here name the seat. Fury is the player's own isFury flag, so a test
 * sets it directly and, where the cannon changes shape, sends SET_FURY_STAT as well.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "plugin/battle/seats/player_battery.h"
#include "plugin/config/cannon_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"
#include "plugin/weapons/cannons/beam_cannons.h"
#include "tests/plugin/battle/battle_stage.h"

namespace Fish {
namespace {

class SeatViews : public BattleStage {
protected:
    /// The seat's mount, wearing that cannon. The server has put the special cannons on show.
    Ref<PlayerBattery> Mount(int seatId, int cannonId) {
        // A cannon can be looked up only after the server's list has named it, and a reload
        // empties that list, so Mount hands it in before the mount is built.
        Config::RefreshCannon({1, 2, 108, 109, 110, 113});
        const PlayerPtr player = Game::players->Get(seatId);
        // The id is set before Init, so that the mount finds the cannon it is to wear when it gets
        // the player.
        player->cannonId = cannonId;
        const Ref<PlayerBattery> battery = Asset::LoadPrefab<PlayerBattery>(UI::canvas, "ui_player", "player_battery");
        battery->Init(player);
        Step();
        return battery;
    }

    /// Where the cannon points, in degrees counter-clockwise from straight ahead.
    static float Aim(const Ref<PlayerBattery>& battery) {
        const float angle = battery->weapon->GetNode()->LocalEuler().z;
        // Readings above 180 are turns to the right: 315 becomes -45, while 45 stays 45.
        return angle > 180 ? angle - 360 : angle;
    }

    static Vec2 ScreenPointOf(const Ref<Node>& node) {
        const Vec3 point = Camera::Main()->WorldToScreen(node->WorldPosition());
        return {point.x, point.y};
    }
};

TEST_F(SeatViews, EverySpecialCannonHasATemplateOfItsOwnKind) {
    Sit();
    const struct {
        int cannonId;
        std::function<bool(const Ref<Node>&)> isItsKind;
    } cases[] = {
        {108, [](const Ref<Node>& n) { return bool(n->Get<PlayerWeaponLaserCannonMesh>()); }},
        {109, [](const Ref<Node>& n) { return bool(n->Get<PlayerWeaponCannon109>()); }},
        {110, [](const Ref<Node>& n) { return bool(n->Get<PlayerWeaponCannon>()); }},
        {113, [](const Ref<Node>& n) { return bool(n->Get<PlayerWeaponCannon113>()); }},
    };
    for (const auto& c : cases) {
        // The four cannons take turns on seat 2, so each mount is destroyed and a step run before
        // the next one is loaded.
        const Ref<PlayerBattery> battery = Mount(2, c.cannonId);
        ASSERT_TRUE(battery->weapon) << c.cannonId;
        EXPECT_EQ(battery->weapon->GetNode()->Name(), Format("cannon_{0}", c.cannonId));
        EXPECT_TRUE(c.isItsKind(battery->weapon->GetNode())) << c.cannonId;
        EXPECT_EQ(Game::players->Get(2)->cannonId, c.cannonId) << "the seat keeps its cannon";
        // No result is read here; the shot must merely go through without an error for each kind.
        battery->weapon->Fire();
        Destroy(battery->GetNode());
        Step();
    }
}

TEST_F(SeatViews, TheCannonTurnsToItsPlayersAimAndNoFurther) {
    Sit();
    const Ref<PlayerBattery> mine = Mount(1, 1), neighbours = Mount(2, 1);
    const Vec2 fire = Position::GetFirePositionUI(1);

    // 100 to the left and 100 up from the fire position is 45 degrees counter-clockwise.
    EventCenter::Trigger(Events::ROTATE_BATTERY, kMe, fire + Vec2{-100, 100});
    EXPECT_NEAR(Aim(mine), 45, 0.01f);
    EXPECT_NEAR(Aim(neighbours), 0, 0.01f) << "another player's aim leaves this cannon alone";

    EventCenter::Trigger(Events::ROTATE_BATTERY, kMe, Vec2{});
    EXPECT_NEAR(Aim(mine), 45, 0.01f) << "(0, 0) is no aim";

    // 120 degrees to the right.
    EventCenter::Trigger(Events::ROTATE_BATTERY, kMe, fire + Vec2{100 * std::sqrt(3.f), -100});
    // The offset of about (173, -100) lies 90 + 30 = 120 degrees clockwise, beyond the cannon's
    // range, so it stops at 98.
    EXPECT_NEAR(Aim(mine), -98, 0.01f);

    EventCenter::Trigger(Events::ROTATE_BATTERY, kNeighbour, Position::GetFirePositionUI(2) + Vec2{100, 100});
    EXPECT_NEAR(Aim(neighbours), -45, 0.01f);
    // The change takes effect within the event, with no step in between. Aim asks for
    // battery->weapon again and so measures the new cannon.
    EventCenter::Trigger(Events::EVT_WEAPON_CHANGED, 2, 109);
    EXPECT_NEAR(Aim(neighbours), -45, 0.01f) << "a new cannon takes up the old one's aim";
}

TEST_F(SeatViews, TheLaserAndTheDrillTakeTheCannonsPlaceUntilTheyAreFired) {
    Sit();
    const Ref<PlayerBattery> battery = Mount(1, 110);
    // Asks the mount for its weapon on each call, because the events put another one in its place.
    const auto shown = [&] { return battery->weapon ? battery->weapon->GetNode()->Name() : "nothing"; };
    const Vec2 aim = Position::GetFirePositionUI(1) + Vec2{100, 100};
    // The order of the rows matters, as each starts from the weapon that the last one left. The
    // laser stays through its shot and goes at LASER_END, the drill goes with its shot, and the
    // last laser belongs to seat 2, so seat 1 keeps cannon_110.
    const struct {
        std::function<void()> event;
        std::string cannon;
    } steps[] = {
        {[] { EventCenter::Trigger(Events::LASER_BEGIN, 1, 5108); }, "laser_5108"},
        {[&] { EventCenter::Trigger(Events::LASER_FIRE, 1, aim, 5108); }, "laser_5108"},
        {[] { EventCenter::Trigger(Events::LASER_END, 1, 0); }, "cannon_110"},
        {[] { EventCenter::Trigger(Events::DRILL_SET, 1); }, "cannon_drill"},
        {[&] { EventCenter::Trigger(Events::DRILL_FIRE, 1, aim, 100); }, "cannon_110"},
        {[] { EventCenter::Trigger(Events::LASER_BEGIN, 2, 5106); }, "cannon_110"},
    };
    for (const auto& step : steps) {
        step.event();
        Step();
        EXPECT_EQ(shown(), step.cannon);
    }
    // The aim lies 100 right and 100 up, hence -45. The cannon that came back has this angle
    // although no ROTATE_BATTERY was sent.
    EXPECT_NEAR(Aim(battery), -45, 0.01f) << "each cannon points where the laser and the drill were aimed";
}

TEST_F(SeatViews, AFuryBeamHoldsTheLockedFishWhileTheGoldPaysForIt) {
    Sit();
    const PlayerPtr me = Game::players->me();
    const Ref<PlayerBattery> battery = Mount(1, 108);
    const Ref<Node> beam = battery->weapon->GetNode()->Find("beam");
    const Ref<Node> strike = battery->weapon->GetNode()->Find("fury/strike");
    const Ref<FishNode> fish = AddFish("school_1", 100, 6);

    // Fury and gold are in place before the lock, since the beam needs all three.
    me->isFury = true;
    me->gold = 1000000;
    EventCenter::Trigger(Events::BATTERY_LOCK_FISH, 1, 100);
    Step(2);
    // Stops the test if there is no beam, as the distance measured next would say nothing about a
    // hidden one.
    ASSERT_TRUE(beam->IsActiveInHierarchy());
    EXPECT_LT((ScreenPointOf(strike) - ScreenPointOf(fish->GetNode())).Length(), 12)
        << "the cannon turns to the fish, and the beam ends on it";
    Screenshot("cannon_108_fury");

    // Only the gold changes from here on. No second lock is sent when it returns, so the beam can
    // come back only if the mount kept its target.
    me->gold = 0;
    Step();
    EXPECT_FALSE(beam->IsActiveInHierarchy()) << "a fury shot that can't be paid shows no beam";
    me->gold = 1000000;
    Step();
    EXPECT_TRUE(beam->IsActiveInHierarchy()) << "the lock stayed";

    EventCenter::Trigger(Events::BATTERY_UNLOCK_FISH, 1);
    Step();
    EXPECT_TRUE(beam->IsActiveInHierarchy()) << "an unlock in the middle of the fury is ignored";
    // The flag must fall before the unlock is sent, or the event would be ignored as it was just
    // now.
    me->isFury = false;
    EventCenter::Trigger(Events::BATTERY_UNLOCK_FISH, 1);
    Step();
    EXPECT_FALSE(beam->IsActiveInHierarchy());
}

TEST_F(SeatViews, TheWingedCannonUnfoldsForItsFuryOnlyOnceAwakened) {
    Sit();
    const PlayerPtr me = Game::players->me();
    me->gold = 1000000;
    const Ref<PlayerBattery> battery = Mount(1, 109);
    const Ref<Node> cannon = battery->weapon->GetNode();
    const Ref<Skeleton> figure = cannon->Find("root/skeletonGraphic")->Get<Skeleton>();
    const Ref<Node> wings = cannon->FindDescendant("wings");
    const Ref<Node> beam = cannon->Find("beam");
    AddFish("school_1", 100, 6);
    EXPECT_EQ(figure->CurrentAnimation(), "standby");

    // Plain: the fury changes nothing of its shape, and it has no beam.
    me->isFury = true;
    EventCenter::Trigger(Events::SET_FURY_STAT, 1, true, false);
    EventCenter::Trigger(Events::BATTERY_LOCK_FISH, 1, 100);
    // Two seconds would be enough to expose an unfolding, for the awakened cannon further down has
    // its wings out after 1.6.
    Wait(2);
    EXPECT_EQ(figure->CurrentAnimation(), "standby");
    EXPECT_FALSE(wings->IsActiveInHierarchy());
    EXPECT_FALSE(beam->IsActiveInHierarchy());
    // Fury ends before the target is dropped, because an unlock during a fury has no effect and
    // the lock would carry over into the second half.
    me->isFury = false;
    EventCenter::Trigger(Events::SET_FURY_STAT, 1, false, false);
    EventCenter::Trigger(Events::BATTERY_UNLOCK_FISH, 1);

    // An entry under the cannon's id, written as text, is what awakens it.
    me->rareGunDict["109"] = 1;
    me->isFury = true;
    EventCenter::Trigger(Events::SET_FURY_STAT, 1, true, false);
    Step();
    EXPECT_EQ(figure->CurrentAnimation(), "changebefore");
    EXPECT_FALSE(wings->IsActiveInHierarchy());
    // The two waits add up to 3.2 seconds. After the first the wings are out; after the second the
    // unfolding has given way to standby2, and the fish locked in between is under the beam.
    Wait(1.6f);
    EXPECT_TRUE(wings->IsActiveInHierarchy()) << "the wings open halfway through";
    EventCenter::Trigger(Events::BATTERY_LOCK_FISH, 1, 100);
    Wait(1.6f);
    EXPECT_EQ(figure->CurrentAnimation(), "standby2");
    EXPECT_TRUE(beam->IsActiveInHierarchy());
    Screenshot("cannon_109_unfolded");

    me->isFury = false;
    EventCenter::Trigger(Events::SET_FURY_STAT, 1, false, false);
    // One step is enough to hide the wings, whereas the folding animation runs on and is given 3.1
    // seconds to reach standby.
    Step();
    EXPECT_EQ(figure->CurrentAnimation(), "changeafter");
    EXPECT_FALSE(wings->IsActiveInHierarchy());
    Wait(3.1f);
    EXPECT_EQ(figure->CurrentAnimation(), "standby");
}

}  // namespace
}  // namespace Fish
