#include "plugin/weapons/fire/skill_fire.h"

#include <gmock/gmock.h>

#include "plugin/battle/table/arena.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/config.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/global.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/hud/relief/benefit.h"
#include "plugin/net/net_center.h"
#include "plugin/weapons/fire/auto_fire.h"
#include "plugin/weapons/fire/logic.h"
#include "plugin/weapons/skills/skill_lock.h"
#include "tests/plugin/battle/skill_stage.h"
#include "tests/support/network/stepped_standin.h"

namespace Fish {
namespace {

// No fish with this id is added in this file. The fire tests only set it as the lock target and
// look for it in the shot.
constexpr int kLockedFish = 77;
constexpr int64_t kGold = 1000;

/// The local player at seat 1 with a touch-fire component. The battle view stands still, so that the queued shots
/// stay where a test can take them.
class SkillFireTest : public SkillStage {
protected:
    void SetUp() override {
        SkillStage::SetUp();
        SitWithEffects();
        view->GetNode()->SetActive(false);
        Build("{anchor: fill, TouchEngine: {}}");
        fire = Build("{SkillFire: {}}")->Get<SkillFire>();
        // The name before :: is looked up among types and namespaces, so this is the player class
        // and not the fixture's Me() function. The gold is set before the sync, so that the shown
        // gold, which the fire gate reads, starts from it.
        Me::gold = kGold;
        HandlerPlayerProperty::inst()->SyncUserData();
        AutoFire::inst.StopAutoFire(false);
        Benefit::isBankrupt = false;
        Step();
    }

    // Puts the shared objects back before the base class takes the stage down.
    void TearDown() override {
        Wing::Inst()->SetAvailableWingIds(wingIds);
        Wing::Inst()->InitWingsInfo({}, {});
        // Tests install callbacks that capture their own local vectors by reference. Those vectors
        // are gone by now, so the callback is replaced with one that does nothing.
        LobbyContext::Inst()->showShop = [](const std::string&, bool) {};
        Benefit::isBankrupt = false;
        SkillStage::TearDown();
    }

    static PlayerInfo& Me() { return *Game::players->me(); }
    static Play& State() { return *Game::play; }

    /// The target of the shot that waits in the local seat's queue, if one does; it leaves the queue.
    static std::optional<int> TakeShot() {
        const std::optional<BulletInfo> shot = Game::bulletManager->Fetch(Game::seatId);
        // The queue is cleared even if nothing was fetched, so the next look never finds a
        // leftover.
        Game::bulletManager->ClearReady(Game::seatId);
        if (!shot) return std::nullopt;
        Game::bulletManager->RemoveFired(Game::seatId, shot->bulletId);
        return shot->fishId;
    }

    /// Counts the shots that are queued in so many seconds, taking each as it comes.
    int ShotsIn(float seconds) {
        int shots = 0;
        for (int frame = 0; frame < static_cast<int>(seconds / kFrameSeconds); ++frame) {
            Step();
            if (Game::bulletManager->GetReadyLength(Game::seatId) > 0) {
                ++shots;
                Game::bulletManager->ClearReady(Game::seatId);
            }
        }
        return shots;
    }

    static Vec2 Middle() { return Position::UI2Screen({0, 0}); }

    Ref<SkillFire> fire;
    // Read when the fixture is constructed, which is before SetUp and the test body, so it holds
    // the wings as they were before a test replaces them.
    const std::vector<int> wingIds = Wing::Inst()->GetAllWingIds();
};

TEST_F(SkillFireTest, AHeldTouchFiresAtTheWeaponsPaceUntilItIsLifted) {
    Me().curWeapon.interval = 0.25f;
    FingerDown(Middle());
    EXPECT_TRUE(fire->isHold);
    EXPECT_EQ(TakeShot(), 0) << "the touch-down shoots at once";
    // Two seconds at 0.25 s a shot make 8. The tolerance of 1 covers where the first and last shot
    // fall in the window.
    EXPECT_NEAR(ShotsIn(2), 8, 1);

    // The time stamp is in seconds, so this is one day ahead and the wing has not run out during
    // the test.
    const int64_t tomorrow = Utils::GetTimeStamp() + 86400;
    Wing::Inst()->SetAvailableWingIds({Wing::kSpeedUpWing});
    Wing::Inst()->InitWingsInfo({{Wing::kSpeedUpWing, tomorrow}}, {{Wing::kSpeedUpWing, WingInfo::kSkillOn}});
    // The weapon's interval is still 0.25 s, yet 2 / 0.166 gives about 12 shots. The same touch is
    // held throughout, so the new pace applies without a new touch.
    EXPECT_NEAR(ShotsIn(2), 12, 1) << "the wing asks every 166 ms";
    FingerUp();
    EXPECT_FALSE(fire->isHold);
    EXPECT_EQ(ShotsIn(1), 0);
}

// Walks through the combinations of touch, auto-fire, lock and fury. With a fish, lock and fury
// shoot by themselves. Without one, lock stops a held touch but lets auto-fire shoot freely, while
// fury stops both. The last row shows that a remembered lock fish is ignored when neither skill is
// on.
TEST_F(SkillFireTest, LockAndFuryPickTheTargetOrHoldTheFire) {
    struct Case {
        const char* what;
        bool hold, autoFire, lock, fury;
        int lockFishId;
        std::optional<int> target;
    };
    const Case cases[] = {
        {"nothing on", false, false, false, false, 0, std::nullopt},
        {"auto fire", false, true, false, false, 0, 0},
        {"lock on a fish", false, false, true, false, kLockedFish, kLockedFish},
        {"lock without a fish", true, false, true, false, 0, std::nullopt},
        {"lock without a fish, with auto fire", false, true, true, false, 0, 0},
        {"fury on a fish", false, false, false, true, kLockedFish, kLockedFish},
        {"fury without a fish, with auto fire", true, true, false, true, 0, std::nullopt},
        {"a held touch", true, false, false, false, kLockedFish, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fire->isHold = c.hold;
        State().isSkillAuto = c.autoFire;
        State().isSkillLock = c.lock;
        State().isSkillFury = c.fury;
        Me().lockFishId = c.lockFishId;
        Wait(0.3f);
        // Taking the shot also empties the queue, so each row starts without the shots of the row
        // before.
        EXPECT_EQ(TakeShot(), c.target);
    }
}

// Tries each obstacle alone, lifts it, and checks that shots come again, so a silence cannot be
// left over from the obstacle before.
TEST_F(SkillFireTest, NothingFiresWhilePausedShortOfGoldHeldBackOrDuringALaser) {
    State().isSkillAuto = true;
    const std::function<void()> stops[] = {
        [] { AutoFire::inst.pauseAutoFire = true; },
        [] { Me().curWeapon.costGold = kGold + 1; },
        [] { Me().curWeapon.weaponId = Me().maxWeapon.weaponId + 1; },
        [] { EventCenter::Trigger(Events::FIRE_ALLOW, 1, false); },
    };
    for (const auto& stop : stops) {
        stop();
        EXPECT_EQ(ShotsIn(1), 0);
        // All four obstacles are lifted after every round, whichever was set, which keeps the list
        // above free of undo steps.
        AutoFire::inst.pauseAutoFire = false;
        Me().curWeapon.costGold = 1;
        Me().curWeapon.weaponId = Me().maxWeapon.weaponId;
        EventCenter::Trigger(Events::FIRE_ALLOW, 1, true);
        EXPECT_GT(ShotsIn(1), 0);
    }
    EventCenter::Trigger(Events::FIRE_ALLOW, 2, false);
    EXPECT_GT(ShotsIn(1), 0) << "another seat's effect holds only that seat";

    // Auto-fire goes off here, so that the held touch alone could cause a shot from now on.
    State().isSkillAuto = false;
    fire->isHold = true;
    State().isSkillLaser = true;
    EXPECT_EQ(ShotsIn(1), 0);
    EXPECT_FALSE(fire->isHold) << "a touch held through the laser must be repeated";
    State().isSkillLaser = false;
    // The laser is over but the hold was dropped during it, so nothing starts again by itself.
    EXPECT_EQ(ShotsIn(1), 0);
}

// Compares a touch that began before fury with one that begins during it. The first may still move
// the aim point but no longer turns the cannon; the second changes neither and does not shoot.
TEST_F(SkillFireTest, TouchesDuringLockOrFuryAreRefusedAndTurnNoCannon) {
    std::vector<Vec2> turns;
    EventCenter::Listen(Events::ROTATE_BATTERY, {&listener, [&](int64_t, Vec2 point) { turns.push_back(point); }});
    FingerDown(Middle());
    FingerTo(Middle() + Vec2{40, 40});
    // The touch-down and the drag together turn the cannon once.
    EXPECT_EQ(turns.size(), 1u);
    EXPECT_EQ(State().lastFirePtUI, turns.back());

    State().isSkillFury = true;
    FingerTo(Middle() + Vec2{80, 40});
    EXPECT_EQ(turns.size(), 1u) << "a touch held into fury aims but turns nothing";
    // No turn was added, so turns.back() is still the point from before fury, and the aim has
    // moved away from it.
    EXPECT_NE(State().lastFirePtUI, turns.back());
    FingerUp();

    const Vec2 aimed = State().lastFirePtUI;
    // Throws away what the first touch fired, so that the check below sees only what the second
    // one does.
    TakeShot();
    FingerDown(Middle());
    EXPECT_FALSE(fire->isHold);
    EXPECT_EQ(State().lastFirePtUI, aimed);
    EXPECT_EQ(TakeShot(), std::nullopt);
    FingerUp();
}

TEST_F(SkillFireTest, TheGateOpensTheShopForTheBankruptAndTheBoxForALockedMultiple) {
    std::vector<std::string> shops;
    LobbyContext::Inst()->showShop = [&](const std::string& tab, bool penny) {
        shops.push_back(tab + (penny ? " with the penny offer" : ""));
    };
    Benefit::isBankrupt = true;
    EXPECT_FALSE(Logic::CanFire());
    EXPECT_THAT(shops, testing::ElementsAre("gift with the penny offer"));

    Benefit::isBankrupt = false;
    EXPECT_TRUE(Logic::CanFire());
    // One gold short of a shot. The gate reads the shown gold, so that is the value changed here
    // and not the player's own.
    HandlerPlayerProperty::inst()->gold = Me().curWeapon.costGold - 1;
    EXPECT_FALSE(Logic::CanFire());
    // A box would need a frame to appear, so its absence means something only after this step.
    Step();
    EXPECT_FALSE(IsShown("message_box")) << "short of gold, nothing is said";

    // The gold is restored first, so that the locked multiple is the one remaining reason to
    // refuse.
    HandlerPlayerProperty::inst()->gold = kGold;
    Me().curWeapon.weaponId = Me().maxWeapon.weaponId + 1;
    // Goes through a real touch and not through CanFire, which shows that a touch asks the same
    // gate and is not held when refused.
    FingerDown(Middle());
    FingerUp();
    EXPECT_FALSE(fire->isHold);
    EXPECT_TRUE(ShowsText("not unlocked yet"));
    EXPECT_EQ(TakeShot(), std::nullopt);
}

/// With a server behind the table, to see the requests.
class SkillFireRequests : public SkillFireTest {
protected:
    /// After the fish have come, since the login sets the table's clock afresh.
    void Connect() {
        standIn.ConnectTheSamplePlayer();
        // Drops the requests that the login itself caused, so a test's first look starts from
        // nothing.
        Sent();
    }
    void TearDown() override {
        NetCenter::Shutdown();
        SkillFireTest::TearDown();
    }

    /// The keys of what the server has got since the last look.
    std::vector<std::string> Sent() {
        Step();
        standIn.Settle();
        std::vector<std::string> keys;
        for (const std::string& key : standIn->fish.ReceivedKeys())
            if (key != "bind_user") keys.push_back(key);
        standIn->fish.ForgetReceived();
        return keys;
    }

    SteppedStandIn standIn;
};

TEST_F(SkillFireRequests, AHitAsksForTheCatchByTheFishsType) {
    const struct {
        const char* track;
        int fishId;
        const char* request;
    } cases[] = {
        {"bonus_1201", 300, "catch_verify"},     // type 2
        {"special_drill", 400, "catch_verify"},  // type 4
        {"special_palm", 500, "catch_verify2"},  // type 3
    };
    // The fixture hides the battle view, but the fish must be in it for their type to be found.
    view->GetNode()->SetActive(true);
    for (const auto& c : cases) AddFish(c.track, c.fishId, 3);
    Connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track);
        // An unknown fish falls back to catch_verify, as the check for fish 999 shows. Without
        // this guard the first two rows would pass even if their fish had never appeared.
        ASSERT_NE(view->GetFishResID(c.fishId), 0);
        EventCenter::Trigger(Events::INNER_BULLET_HIT_FISH, 1, 5, c.fishId, Vec2{0.5f, -0.5f});
        EXPECT_THAT(Sent(), testing::ElementsAre(c.request));
    }
    EventCenter::Trigger(Events::INNER_BULLET_HIT_FISH, 1, 5, 999, Vec2{});
    EXPECT_THAT(Sent(), testing::ElementsAre("catch_verify")) << "a fish that has gone";
    // Fish 500 is on the table, so the seat is the sole reason for the silence.
    EventCenter::Trigger(Events::INNER_BULLET_HIT_FISH, 2, 5, 500, Vec2{});
    EXPECT_THAT(Sent(), testing::IsEmpty()) << "another seat's hit";
}

// The highest multiple allowed is 2105 and the gold is just the cost of 2103. The request must
// therefore name 2103: 2110 is locked, and the gold does not reach to 2104.
TEST_F(SkillFireRequests, TheLockedMultiplesBoxAsksForTheBestAffordableOne) {
    Connect();
    Me().maxWeapon.weaponId = 2105;
    Me().curWeapon.weaponId = 2110;
    HandlerPlayerProperty::inst()->gold = Config::GetWeaponCost(2103);
    // If 2104 cost no more than 2103, the gold would cover it too and 2103 would no longer be the
    // expected answer.
    ASSERT_LT(Config::GetWeaponCost(2103), Config::GetWeaponCost(2104));
    EXPECT_FALSE(Logic::CanFire());
    Step();
    Wait(0.5f);
    Screenshot("locked_multiple");
    Press("message_box/ok");
    // Settles by hand and does not call Sent, which returns keys alone and forgets the contents
    // that are read next.
    standIn.Settle();
    const std::vector<Json> asked = standIn->fish.Received("table_call2/gchg");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].GetInt("gLv"), 2103);

    HandlerPlayerProperty::inst()->gold = 0;
    // Clears the gchg request made above, so that the empty result below belongs to SetMaxWeapon.
    Sent();
    Logic::SetMaxWeapon();
    EXPECT_THAT(Sent(), testing::IsEmpty()) << "with no gold nothing is asked";
}

// A click on a fish during lock or fury asks the fire gate as a shot does: the bankrupt meet the shop's gifts, a locked
// multiple its box, and an arena match without bullets nothing; none of them takes the fish.
TEST_F(SkillFireRequests, ALockClickMeetsTheFireGate) {
    std::vector<std::string> shops;
    LobbyContext::Inst()->showShop = [&](const std::string& tab, bool) { shops.push_back(tab); };
    view->GetNode()->SetActive(true);
    Build("{SkillLock: {}}");
    AddFish("bonus_1201", 300, 9);
    Connect();
    State().isSkillLock = true;
    EventCenter::Trigger(Events::SET_LOCK_STAT, 1, true, false);
    // Looks up the fish's place at each click, so a fish that moves between rows is still hit. The
    // result is what the server was asked because of this click.
    const auto click = [&] {
        const Vec2 at = Position::UI2Screen(view->GetFishPosUI(300));
        FingerDown(at);
        FingerUp();
        return Sent();
    };

    const struct {
        const char* what;
        std::function<void()> make, undo;
        std::vector<std::string> shops;
        bool box;
    } refusals[] = {
        {"bankrupt", [] { Benefit::isBankrupt = true; }, [] { Benefit::isBankrupt = false; }, {"gift"}, false},
        {"a locked multiple",
         [] { Me().curWeapon.weaponId = Me().maxWeapon.weaponId + 1; },
         [] { Me().curWeapon.weaponId = Me().maxWeapon.weaponId; },
         {},
         true},
        {"an arena match without bullets",
         [] { Arena::inArena = true, Arena::leftBullet = 0; },
         [] { Arena::inArena = false; },
         {},
         false},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        refusal.make();
        EXPECT_THAT(click(), testing::IsEmpty()) << "the fish is not taken";
        // Compares the shops opened in this row and empties the list in the same step, ready for
        // the next.
        EXPECT_EQ(std::exchange(shops, {}), refusal.shops);
        EXPECT_EQ(ShowsText("not unlocked yet"), refusal.box);
        // A box left standing would make ShowsText true in the next row as well.
        for (const Ref<Node>& box : FindAll("message_box")) Destroy(box);
        Step();
        refusal.undo();
    }
    // The same click now takes the fish, which proves that the refused clicks did land on it and
    // were stopped by the gate.
    EXPECT_THAT(click(), testing::ElementsAre("table_call/skill/fish")) << "with the gate open the fish is taken";
    EXPECT_TRUE(shops.empty());
}

}  // namespace
}  // namespace Fish
