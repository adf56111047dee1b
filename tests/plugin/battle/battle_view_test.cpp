/*
 * Runs a whole battle table frame by frame and checks what the fish, bullets, beams and nets in
 * the view do. A typical test calls Sit, queues fish or shots, advances with Step in frames or
 * Wait in seconds, and then reads world positions, child counts or recorded events. Queued fish
 * and bullets become nodes only when a frame runs, so a Step has to stand between queuing
 * something and looking for it. Tests that place a fish by hand freeze the sea first, so that its
 * path does not move it again. The last two tests count allocations instead of looking at
 * behaviour.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/platform/device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "plugin/battle/field/bullets/bullet_beam.h"
#include "plugin/battle/field/fish/fish_collider.h"
#include "plugin/battle/field/fish/fish_controller.h"
#include "plugin/battle/field/fish/fish_grid.h"
#include "plugin/battle/field/fish/swimming_fish.h"
#include "plugin/config/fish_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/ui/position.h"
#include "tests/plugin/battle/allocations.h"
#include "tests/plugin/battle/battle_stage.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Battle : public BattleStage {
protected:
    // Collected from the tree anew on each call, so the list is a snapshot: call it again after a
    // Step to see bullets that were added or have gone.
    std::vector<Ref<BulletNode>> Bullets() const { return view->bulletRoot->GetAllInChildren<BulletNode>(); }

    /// Every fish that is hit from now on.
    const std::vector<int>& WatchHits() {
        // The listener appends to the fixture's own vector, and the caller gets a reference to it.
        // A test therefore calls this once and sees later hits through the same reference.
        EventCenter::Listen(Events::INNER_BULLET_HIT_FISH,
                            {&listener, [this](int, int, int fishId, Vec2) { hits_.push_back(fishId); }});
        return hits_;
    }

    // Drops the depth, which only sets who is drawn in front, so that positions compare in the
    // plane of the screen.
    static Vec2 Where(const Ref<Component>& thing) { return thing->GetNode()->WorldPosition().xy(); }

private:
    std::vector<int> hits_;
};

TEST_F(Battle, EveryKindOfFishHasATemplateThatSwimsAndCanBeHit) {
    int kinds = 0;
    for (int fishResId = 1101; fishResId < 2000; ++fishResId) {
        // Ids without a row in the fish table are passed over, so the range may have gaps. The
        // count of kinds at the end keeps the test from passing on an empty table.
        if (!Config::GetFish(fishResId)) continue;
        SCOPED_TRACE(fishResId);
        ++kinds;
        const Ref<FishNode> fish = Asset::LoadPrefab<FishNode>({}, "fish", std::to_string(fishResId));
        ASSERT_TRUE(fish);
        // The fish is loaded without a parent and tested at the origin, so its first collider has
        // to cover the fish's own centre.
        EXPECT_TRUE(fish->colliders.at(0)->CheckCollision(Vec3()));
        const FishView& view = *fish->fishView;
        EXPECT_TRUE(view.animatorShadow->Follow(view.animatorBone)) << "the shadow is a copy of the model's rig";
        const Ref<Node> part = fish->fishView->bone->Child(0);
        // A copy of the matrix, not a reference, since the five frames that follow are meant to
        // change the original.
        const Mat4 before = part->LocalToWorld();
        Step(5);
        EXPECT_NE(part->LocalToWorld().m, before.m);
        // Removed before the next kind loads, so that the fish do not pile up at the origin.
        Destroy(fish->GetNode());
    }
    EXPECT_GE(kinds, 12);
}

// Collider sizes are in hundredths of a world unit: the box of 200 by 100 reaches 1 to each side
// and 0.5 up and down, and the radius of 100 is 1.
TEST_F(Battle, CollidersFollowTheirRules) {
    const auto box = Build("{FishColliderBox: {size: [200, 100, 400]}}")->Get<FishCollider>();
    const auto circle = Build("{FishColliderCircle: {radius: 100}}")->Get<FishCollider>();
    // At 0.7 the point is above the box's half height of 0.5, and it is the circle that makes it a
    // hit. The point {0.4, 0.9} below is outside both.
    EXPECT_TRUE(box->CheckCollision({0, 0.7f, 0})) << "inside the inner circle";
    EXPECT_TRUE(box->CheckCollision({0.9f, 0.4f, 0}));
    EXPECT_FALSE(box->CheckCollision({0.4f, 0.9f, 0}));
    // Turned by 90 degrees, the box is upright. The world point {0.4, 0.9} becomes {0.9, -0.4} in
    // the box's own axes, which is within 1 and 0.5, so the miss above turns into a hit.
    box->GetNode()->SetLocalEuler({0, 0, 90});
    EXPECT_TRUE(box->CheckCollision({0.4f, 0.9f, 0}));

    // A line is tested from its start to its end, and the direction counts: at the same height,
    // one that starts over the centre hits and one that ends there misses.
    EXPECT_TRUE(box->CheckCollision({0, 1}, {3, 1}, 0));
    EXPECT_FALSE(box->CheckCollision({-3, 1}, {0, 1}, 0)) << "it ends at the centre";
    // The last argument widens the line. Two units above the centre, a width of 1 is too little
    // and 2 is enough.
    EXPECT_FALSE(box->CheckCollision({-3, 2}, {3, 2}, 1));
    EXPECT_TRUE(box->CheckCollision({-3, 2}, {3, 2}, 2));

    // Depth plays no part, so a z of 9 still hits. In the plane, 0.49 + 0.49 = 0.98 is inside the
    // radius of 1, while 0.64 + 0.49 = 1.13 on the next line is outside.
    EXPECT_TRUE(circle->CheckCollision({0.7f, 0.7f, 9}));
    EXPECT_FALSE(circle->CheckCollision({0.8f, 0.7f, 0}));
    EXPECT_TRUE(circle->CheckCollision({-3, 0.9f}, {3, 0.9f}, 0));
    // Unlike the box, the circle is not reached by a wide line: 1.1 is beyond the radius, and a
    // width of 5 does not change that.
    EXPECT_FALSE(circle->CheckCollision({-3, 1.1f}, {3, 1.1f}, 5));
}

TEST_F(Battle, AFishCrossesTheScreenOnceAndLeavesAtItsPathsEnd) {
    Sit();
    // One list for all three events, so the final check covers their order as well as their
    // number.
    std::vector<std::string> heard;
    EventCenter::Listen(Events::INNER_FISH_IN_SCREEN, {&listener, [&] { heard.push_back("in"); }});
    EventCenter::Listen(Events::INNER_FISH_OUT_SCREEN, {&listener, [&] { heard.push_back("out"); }});
    EventCenter::Listen(Events::FISH_DIE,
                        {&listener, [&](int, int, int reason) { heard.push_back(std::to_string(reason)); }});
    const Ref<FishNode> fish = AddFish("school_1", 100, 0);
    // The fish exists but has not entered the screen yet, and a lookup at its very position
    // returns 0, which means no fish.
    EXPECT_EQ(view->GetFishAtPosition(Where(fish)), 0);
    const Ref<Node> tail = fish->fishView->bone->Child(0),
                    shadowTail = fish->fishView->animatorShadow->GetNode()->Child(0);
    const Quat still = tail->LocalRotation();
    Step(3);
    EXPECT_EQ(tail->LocalRotation(), still) << "off the screen, its bones are left alone";

    Wait(5);
    EXPECT_EQ(view->GetFishAtPosition(Where(fish)), 100);
    const Quat stroke = tail->LocalRotation();
    Step(2);
    EXPECT_NE(tail->LocalRotation(), stroke) << "on the screen, it swims";
    EXPECT_EQ(shadowTail->LocalRotation(), tail->LocalRotation());
    // The forecast is for one second ahead and is taken before the wait. The small tolerance
    // allows for the wait ending on a whole frame.
    const Vec2 foreseen = fish->CalcNextPosition(1);
    Wait(1);
    EXPECT_LT((Where(fish) - foreseen).Length(), 0.03f);
    // The reference turns false when the node is destroyed, so this waits for the path's end
    // without knowing its length.
    WaitUntil("it has gone", [&] { return !fish; });
    // Reaching the end of the path counts as a death too, and the 2 is the reason reported for it.
    EXPECT_THAT(heard, ElementsAre("in", "out", "2"));
}

TEST_F(Battle, TwentyWavesEnterInAFrameAndNoneDuringAFreeze) {
    Sit();
    // Each of these waves holds one fish, so the child count of the fish root is also the number
    // of waves that have entered.
    for (int i = 0; i < 25; ++i) Game::fishManager->Cache("boss_kraken", 100 + i, 0);
    Game::play->isSkillFrozen = true;
    Step();
    EXPECT_EQ(view->fishRoot->ChildCount(), 0);
    Game::play->isSkillFrozen = false;
    // Fish 100 is still in the queue, so its death has to be remembered there. Of 25 waves 24
    // enter: 20 in the first frame and 4 in the second.
    view->FishDie(100, DieReason::CATCH);
    Step();
    EXPECT_EQ(view->fishRoot->ChildCount(), 20);
    Step();
    EXPECT_EQ(view->fishRoot->ChildCount(), 24) << "one died before it entered";
}

TEST_F(Battle, AFrozenFishGoesOnFromWhereItStood) {
    Sit();
    const Ref<FishNode> fish = AddFish("school_1", 100, 5);
    const Vec2 stood = Where(fish);
    // Server time in absolute terms, the form in which Unfreeze takes the start and the end of the
    // freeze.
    const double began = kServerStart + Utils::GetServerTimeElapse();
    view->Freeze();
    Wait(3);
    EXPECT_EQ(Where(fish), stood);
    // The three frozen seconds have to be taken out of the fish's time on its path. Otherwise it
    // would jump three seconds ahead, far more than the 0.05 allowed below for a single frame.
    view->Unfreeze(began, began + 3);
    Step();
    EXPECT_THAT((Where(fish) - stood).Length(), testing::AllOf(testing::Gt(0), testing::Lt(0.05f)));
}

TEST_F(Battle, HowAFishDiesDependsOnItsSizeAndTheReason) {
    Sit();
    const Ref<FishNode> caught = AddFish("school_1", 100, 5), fleeing = AddFish("school_1", 200, 5);
    const Ref<FishNode> boss = AddFish("boss_kraken", 300, 15), boltingBoss = AddFish("boss_kraken", 400, 15);
    const Vec2 caughtAt = Where(caught), bossAt = Where(boss), boltedAt = Where(boltingBoss);
    // Read before the fish is told to run, because the forecast follows its normal speed.
    const Vec2 inFourSeconds = fleeing->CalcNextPosition(4);
    view->FishDie(100, DieReason::CATCH, 1, {}, 0, 30);
    view->FishDie(200, DieReason::Run);
    view->FishDie(300, DieReason::CATCH, 1, {}, 0, 30);
    view->FishDie(400, DieReason::Run);
    // Dying fish leave the list at once, although their nodes stay for the animations checked
    // below.
    EXPECT_THAT(view->GetFishesInScreen(), IsEmpty());

    Wait(1);
    // After one second the small caught fish has risen by 1 unit and the small fleeing one has
    // covered four seconds of its path. The caught boss has not moved, and the bolting boss is
    // about 16 units away.
    EXPECT_LT((Where(caught) - caughtAt - Vec2{0, 1}).Length(), 0.01f);
    EXPECT_LT((Where(fleeing) - inFourSeconds).Length(), 0.1f);
    EXPECT_EQ(Where(boss), bossAt);
    EXPECT_NEAR((Where(boltingBoss) - boltedAt).Length(), 16, 0.5f);
    Wait(2.1f);
    // After 3.1 seconds in all, every one of the four nodes has been removed.
    EXPECT_EQ(view->fishRoot->ChildCount(), 0);
}

TEST_F(Battle, TheHigherPriorityIsInFrontAndIsFoundFirst) {
    Sit();
    const Ref<FishNode> small = AddFish("school_1", 100, 6), boss = AddFish("boss_kraken", 200, 20);
    // With the sea frozen, the small fish stays where the next line puts it, on top of the boss.
    view->Freeze();
    small->GetNode()->SetWorldPosition(Where(boss));
    // A smaller z is nearer to the viewer.
    EXPECT_LT(boss->fishView->GetNode()->WorldPosition().z, small->fishView->GetNode()->WorldPosition().z);
    EXPECT_EQ(view->GetFishAtPosition(Where(boss)), 200);
    // Both fish lie on the line at the same spot, so their order in the result comes from priority
    // alone.
    EXPECT_THAT(view->GetFishAtLine(Where(boss) - Vec2{3, 0}, Where(boss) + Vec2{3, 0}, 0.1f), ElementsAre(200, 100));
    EXPECT_THAT(view->GetFishesInRangeEvenly(Where(boss), 6, 1), ElementsAre(100)) << "no blast catches a boss";
    // A range this small finds nothing, even though fish 100 has been placed at its centre.
    EXPECT_THAT(view->GetFishesInRangeEvenly(Where(boss), 0.4f, 1), IsEmpty());
}

TEST_F(Battle, MarksAlsoGoOnTheFishThatEnterLater) {
    Sit();
    // Both marks are set while the sea is still empty, so they have to be stored and applied to
    // each fish as it enters.
    view->SetFishLockMark(0, false);
    view->SetTargetMark({1101});
    const Ref<FishNode> small = AddFish("school_1", 100, 6);
    AddFish("boss_kraken", 200, 20);
    EXPECT_TRUE(IsShown("1502/lock_mark"));
    EXPECT_FALSE(IsShown("1101/lock_mark"));
    // The target mark sits half a unit above the fish it belongs to.
    EXPECT_LT((Find("target_mark")->WorldPosition().xy() - Where(small) - Vec2{0, 0.5f}).Length(), 0.01f);

    view->ClearTargetMark();
    // The lock mark is not cleared by a call of its own: it has to vanish with the boss that
    // carries it.
    view->FishDie(200, DieReason::CATCH);
    Step();
    EXPECT_FALSE(IsShown("lock_mark") || IsShown("target_mark"));
}

TEST_F(Battle, AResyncRemovesTheFishWhoseDeathWasMissed) {
    Sit();
    const Ref<FishNode> dead = AddFish("school_1", 100, 6), alive = AddFish("school_1", 200, 6);
    MsgFishSync sync;
    // Id 101 belongs to neither of the two fish watched here. Only the fish whose id is listed is
    // removed, and 200 stays.
    sync.groups = {{.died = {100, 101}}};
    view->SyncFish(sync);
    Step();
    EXPECT_FALSE(dead);
    EXPECT_TRUE(alive);
}

TEST_F(Battle, AFreeBulletBouncesInsideTheView) {
    Sit();
    NeighbourFires(1, {500, 0});
    Step();
    const Ref<BulletNode> bullet = Bullets().at(0);
    const Vec2 launched = bullet->dir();
    WaitUntil("it has met the right edge", [&] { return bullet->dir().x < 0; });
    // A bounce on a side edge reverses x and leaves y exactly as it was, so the bullet loses no
    // speed.
    EXPECT_EQ(bullet->dir(), (Vec2{-launched.x, launched.y}));
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        ASSERT_TRUE(Position::CheckInScreenView(Where(bullet)));
        // The bullet's picture points up at rotation 0. Turning the up vector by the rotation has
        // to give the flight direction, to within about 2.6 degrees, after each bounce too.
        ASSERT_GT((Vec2{0, 1}.Rotated(bullet->rotation()).Dot(bullet->dir().Normalized())), 0.999f);
    }
}

TEST_F(Battle, ACannonTurnsNoFurtherThanItCanAndASeatCanLoseAllItsBullets) {
    Sit();
    // The aim is just beside the cannon's own seat, which asks for a steeper turn than it can
    // make. The shot leaves at the limit, 98 degrees from straight up and so 8 below the
    // horizontal.
    NeighbourFires(1, Position::GetSeatPositionUI(2) + Vec2{1, 0});
    NeighbourFires(2, {0, 0});
    Step();
    EXPECT_FLOAT_EQ(Bullets().at(0)->rotation(), -98);
    Wait(0.3f);
    EXPECT_EQ(Bullets().size(), 2u);
    EXPECT_EQ(Game::play->lastFirePtUI, Vec2()) << "another seat's shot at the centre is not the local player's";

    // A bullet id of 0 stands for all bullets of the seat, so both shots go with one call.
    view->BulletDie(2, 0);
    Step();
    EXPECT_EQ(view->bulletRoot->ChildCount(), 0);
    EXPECT_EQ(Game::bulletManager->GetFireLength(2), 0);
}

TEST_F(Battle, FromTheTopSeatAShotAtAFishHitsItAndCastsANet) {
    // This phone tests for hits only every other frame. The model is put back for the tests that follow.
    struct Phone {
        // The old model is saved while the new one is set, and the destructor puts it back even
        // when an assertion ends the test early.
        std::string before = std::exchange(Device::Current().model, "iPhone7,1");
        ~Phone() { Device::Current().model = before; }
    } phone;
    Sit(3);
    const Ref<FishNode> boss = AddFish("boss_kraken", 100, 15);
    // Seen from the top seat the view is turned round, so this checks that the conversion to UI
    // coordinates and back takes the turn into account.
    EXPECT_LT((Position::UI2View(view->GetFishPosUI(100)) - Where(boss)).Length(), 0.01f);
    EXPECT_NEAR(boss->fishView->bone->ToWorld({0, 1, 0}).y - Where(boss).y, 1, 0.01f) << "it stands upright";

    const std::vector<int>& hits = WatchHits();
    // The shot is aimed through the last fire point, so it has to be set before the bullet is
    // queued.
    Game::play->lastFirePtUI = view->GetFishPosUI(100);
    Game::bulletManager->Cache(3, 0, false, Game::players->me()->curWeapon, 0, {});
    Step();
    // The local player's cannon is shown at the bottom, even from a top seat.
    EXPECT_LT(Where(Bullets().at(0)).y, 0);
    WaitFor("net_1", 1);
    EXPECT_THAT(hits, ElementsAre(100));
    EXPECT_EQ(Game::bulletManager->GetFireLength(3), 0);
}

TEST_F(Battle, ANetThatComesBackFromItsPoolSpringsOpenAsAFreshOneDid) {
    Sit();
    AddFish("boss_kraken", 100, 15);
    // With the boss held still, both shots fly the same way, which makes their nets comparable
    // frame by frame.
    view->Freeze();
    // How the net looks in each frame from the one in which it was cast.
    const auto cast = [&] {
        Game::play->lastFirePtUI = view->GetFishPosUI(100);
        Game::bulletManager->Cache(1, 0, false, Game::players->me()->curWeapon, 0, {});
        // The net is still in its first frame here, so the loop records that look before it steps.
        const Ref<Node> net = WaitFor("net_1", 1);
        std::vector<std::tuple<float, float, float, bool>> looks;
        for (int frame = 0; frame < 30; ++frame) {
            const Ref<Node> web = net->Find("web"), flash = net->Find("flash");
            looks.emplace_back(web->LocalScale().x, web->Get<SpriteRenderer>()->color.a,
                               flash->Get<SpriteRenderer>()->color.a, web->IsActiveInHierarchy());
            Step();
        }
        return std::pair(net, looks);
    };
    const auto [first, fresh] = cast();
    WaitUntilGone("net_1", 2);
    // The net is hidden, but its node still exists: it went back to the pool and was not
    // destroyed.
    ASSERT_TRUE(first) << "it is kept";
    const auto [second, reused] = cast();
    EXPECT_EQ(second, first);
    // An exact comparison of all 30 frames. A scale, alpha or active flag left over from the first
    // use would show up here.
    EXPECT_EQ(reused, fresh);
    EXPECT_LT(std::get<0>(fresh.front()), 0.9f) << "it springs open";
    EXPECT_EQ(std::get<2>(fresh.back()), 0) << "the flash is over";
}

TEST_F(Battle, ALockedBulletPassesOtherFishUntilItsOwnHasDied) {
    Sit();
    const Ref<FishNode> boss = AddFish("boss_kraken", 100, 20), target = AddFish("school_1", 200, 6);
    view->Freeze();
    // The two fish are set well apart, the boss at the centre, so that a hit tells which one the
    // bullet met.
    boss->GetNode()->SetWorldPosition({0, 0, 0});
    target->GetNode()->SetWorldPosition({-2.5f, 2.8f, 0});
    const std::vector<int>& hits = WatchHits();
    NeighbourFires(1, {1, 1}, 200);
    Wait(1.1f);
    EXPECT_THAT(hits, ElementsAre(200));

    // Bullet 2 is in flight when its fish dies, and bullet 3 is fired at a fish already dead.
    // Together they add one hit, on the boss, and leave nothing in flight for the seat.
    NeighbourFires(2, {1, 1}, 200);
    Step(2);
    view->FishDie(200, DieReason::CATCH);
    NeighbourFires(3, {1, 1}, 200);
    Wait(1);
    EXPECT_THAT(hits, ElementsAre(200, 100));
    EXPECT_EQ(Game::bulletManager->GetFireLength(2), 0);
}

TEST_F(Battle, BeamsHitOnceWhenTheirTimeIsUpOrTheirFishIsLost) {
    Sit();
    const std::vector<int>& hits = WatchHits();
    const PlayerPtr neighbour = Game::players->Get(2);
    // Locks a beam on a new boss and kills that boss two frames later, so each call shows how one
    // kind of beam deals with losing its fish.
    const auto fireBeam = [&](int cannonId, int fishId) {
        AddFish("boss_kraken", fishId, 20);
        neighbour->cannonId = cannonId;
        Game::bulletManager->Cache(2, 1, true, neighbour->curWeapon, fishId, {1, 1});
        Step(2);
        view->FishDie(fishId, DieReason::CATCH);
    };
    fireBeam(110, 100);
    // This beam has reported its hit by the time its fish is gone.
    EXPECT_THAT(hits, ElementsAre(100));
    Wait(0.5f);
    fireBeam(113, 200);
    EXPECT_TRUE(Bullets().at(0).As<BulletNode109>());
    // The second beam still holds its hit back after its fish has died, and reports it only when
    // its time is up during the wait below.
    EXPECT_THAT(hits, ElementsAre(100));
    Wait(0.5f);
    EXPECT_THAT(hits, ElementsAre(100, 200));
    EXPECT_THAT(Bullets(), IsEmpty());
}

// The grid must name, for every point, the same fish as a test of each fish in turn: the oldest that holds it. So it
// does as the fish swim, once the sea has moved since they did, and once they are frozen and one is moved by hand.
TEST_F(Battle, TheHitGridFindsTheFishThatATestOfEveryFishFinds) {
    Sit();
    for (int track = 0; track < 12; ++track) {
        // Start times are staggered into the past, so the fish are spread along their paths. Ids
        // leave room for a whole school: track 3 has its school from 4000 and its boss at 4500.
        Game::fishManager->Cache("school_1", 1000 * (track + 1), Utils::GetServerTimeElapse() - 2.0 * track);
        Game::fishManager->Cache("boss_kraken", 1000 * (track + 1) + 500, Utils::GetServerTimeElapse() - track);
    }
    Step(20);
    // Taken before the first fish is killed, so the list still holds it and both searches have to
    // reject it.
    const std::vector<Ref<FishNode>> sea = view->GetFishesInScreen();
    ASSERT_GE(sea.size(), 20u);
    view->FishDie(sea.front()->fishId, DieReason::CATCH);  // A dead fish stays in view, and is never hit.

    // The count goes out by reference because ASSERT_EQ can only be used in a function that
    // returns void.
    const auto compare = [&](int& hits) {
        FishGrid grid;
        grid.Fill(SwimmingFish::All());
        // The grid names places among the swimming fish, which are matched to nodes by fish id. A
        // place that is not in the list gives an empty reference, and holds turns that down.
        const auto fishAt = [&](uint32_t place) {
            const auto listed = std::ranges::find(sea, SwimmingFish::At(place).fishId, &FishNode::fishId);
            return listed == sea.end() ? Ref<FishNode>() : *listed;
        };
        for (float x = -10; x <= 10; x += 0.05f) {
            for (float y = -6; y <= 6; y += 0.05f) {
                const Vec3 point{x, y, 0};
                const auto holds = [&](const Ref<FishNode>& fish) { return fish && fish->CheckCollision(point); };
                const auto every = std::ranges::find_if(sea, holds);
                const std::span<const uint32_t> near = grid.Near(point.xy());
                // The first match is taken as it comes, so the grid has to list its candidates
                // oldest first as well.
                const auto found = std::ranges::find_if(near, [&](uint32_t place) { return holds(fishAt(place)); });
                ASSERT_EQ(every == sea.end() ? 0 : (*every)->fishId, found == near.end() ? 0 : fishAt(*found)->fishId)
                    << x << ", " << y;
                // Counts the points that lie on a fish. More than 1000 are demanded each time,
                // since two searches that find nothing would agree too.
                hits += every != sea.end();
            }
        }
    };
    int swimming = 0, shaken = 0, frozen = 0;
    compare(swimming);
    EXPECT_GT(swimming, 1000);
    // Moves the parent without running a frame, so the fish change their world positions while
    // none of them has swum.
    view->fishRoot->SetLocalPosition(view->fishRoot->LocalPosition() + Vec3{0.3f, -0.2f, 0});
    compare(shaken);
    EXPECT_GT(shaken, 1000);
    view->Freeze();
    sea.back()->GetNode()->SetWorldPosition({-9, 5, 0});
    compare(frozen);
    EXPECT_GT(frozen, 1000);
}

TEST_F(Battle, MovementAndTheHitTestAllocateNothing) {
    if (!Allocations::kAreCounted) GTEST_SKIP() << "a sanitizer has the allocator";
    constexpr int kFishCount = 2000;
    Sit();
    // A start 15 seconds in the past puts all the bosses well along their path, so they are in
    // view as soon as they enter.
    for (int i = 0; i < kFishCount; ++i) Game::fishManager->Cache("boss_kraken", 100 + i, -15);
    // At 20 waves a frame, 2000 fish need 100 frames.
    Step(kFishCount / 20);
    ASSERT_EQ(std::ssize(view->GetFishesInScreen()), kFishCount);
    NeighbourFires(1, {-500, -270});
    Step(2);

    const Ref<Component> bullet = Bullets().at(0), fish = view->GetFishesInScreen().back();
    const Vec2 bulletWas = Where(bullet), fishWas = Where(fish);
    const int64_t before = Allocations::Count();
    // The clock and the frame are advanced directly, so that only the engine's frame is measured
    // and not the fixture's own helper.
    for (int frame = 0; frame < 5; ++frame) {
        WallClock::Advance(kFrameSeconds);
        Frame::Step(kFrameSeconds);
    }
    EXPECT_EQ(Allocations::Count() - before, 0);
    // No allocations would mean little if nothing had moved, so both a bullet and a fish have to
    // have changed place.
    EXPECT_NE(Where(bullet), bulletWas);
    EXPECT_NE(Where(fish), fishWas);
}

// The table's feature views over a sea of fish: the task titles and the golden pig's, the marquee, the lottery's panel,
// the arena's title, score and task, an egg of the hatching and the card in its slot.
TEST_F(Battle, TheTableViewsAllocateNothingPerFrame) {
    if (!Allocations::kAreCounted) GTEST_SKIP() << "a sanitizer has the allocator";
    constexpr std::pair<const char*, const char*> kViews[] = {
        {"ui_game", "task_title"},         {"ui_golden_pig", "pig_title"}, {"ui_base", "led"},
        {"ui_lottery", "game_ui_lottery"}, {"ui_arena", "arena_main"},     {"ui_arena", "arena_pro_left"},
        {"ui_arena", "arena_task_title"},  {"ui_hatch", "hatch_drop_egg"}, {"ui_mini_game", "mini_game_card"}};
    Sit();
    for (int i = 0; i < 200; ++i) Game::fishManager->Cache("boss_kraken", 100 + i, -15);
    const Ref<Node> hud = Node::Create("hud");
    for (const auto& [bundle, name] : kViews) ASSERT_TRUE(Asset::LoadPrefab(hud, bundle, name)) << name;
    // The fish are in after 10 frames; the rest let the views finish what they do only at the
    // start.
    Step(200);
    // A view that had closed itself by now would make the measurement below pass without being
    // tested.
    ASSERT_EQ(hud->ChildCount(), std::ssize(kViews));

    const int64_t before = Allocations::Count();
    for (int frame = 0; frame < 5; ++frame) {
        WallClock::Advance(kFrameSeconds);
        Frame::Step(kFrameSeconds);
    }
    EXPECT_EQ(Allocations::Count() - before, 0);
}

}  // namespace
}  // namespace Fish
