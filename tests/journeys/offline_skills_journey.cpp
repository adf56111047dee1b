/*
 * Plays the offline table with touches and raised battle events, and checks shots, catches, the
 * lock and freeze skills and the flags behind them. The journeys first call OpenTable for a field
 * with known fish, then register handlers that note hits and catches in the test's own variables.
 * The table's flags are statics that outlive a scene, so the last test changes them and boots
 * again to see them reset.
 */
#include "engine/assets/scenes.h"
#include "engine/render/camera.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/battle/field/game_view_single_mode.h"
#include "plugin/battle/field/guide/guide_skills.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/player/me.h"
#include "plugin/net/net_center.h"
#include "plugin/weapons/skills/offline_skills.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

class OfflineSkillsJourney : public FishStage {
protected:
    // The user id and the gold are statics, set before the scene loads so that the table opens
    // with them. The manager is cleared before two tracks are cached under first ids of 1000 and
    // 2000, which lets a test name a fish such as 1005.
    Ref<GameViewSingleMode> OpenTable() {
        Me::userId = 10001;
        GameSingleMode::gold = 50000;
        Scenes::LoadNow("guide");
        Destroy(Find("Canvas/guide"));  // the table alone, without the tutorial's steps
        Step();
        Game::fishManagerSingleMode->Clear();
        Game::fishManagerSingleMode->Cache("school_1", 1000, -4);
        Game::fishManagerSingleMode->Cache("bonus_1203", 2000, -4);
        WaitUntil("the fish swim", [] { return GameViewSingleMode::inst->GetFishesInScreen().size() >= 6; });
        // The offline skill buttons in place of the tutorial's own, which wait for its steps.
        Find("Canvas/skills")->SetActive(false);
        Build("{use: ui_skill/skill_bar_single}");
        Step();
        return GameViewSingleMode::inst;
    }

    // Takes the fish's world position through the main camera and drops the depth. The fish must
    // be on the field, and the point goes stale as it swims, so it is worked out right before the
    // touch.
    static Vec2 ScreenPointOf(const Ref<BattleView>& view, int fishId) {
        const Vec3 point = Camera::Main()->WorldToScreen(view->GetFishByFishId(fishId)->GetNode()->WorldPosition());
        return {point.x, point.y};
    }

    Object listener;
};

JOURNEY(OfflineSkillsJourney, OfflineSkills) {
    const Ref<GameViewSingleMode> view = OpenTable();
    std::vector<int> caught;
    EventCenter::Listen(Events::CATCH_SUCCESS,
                        {&listener, [&](int, int seatId, int, int fishId, const CommonItems&, int, bool, int) {
                             // The handler stays registered for the later steps too, so a catch
                             // credited to another seat fails the test there as well.
                             EXPECT_EQ(seatId, Game::seatId);
                             caught.push_back(fishId);
                         }});

    // A held touch fires on its own, and the table decides the catches.
    const int64_t gold = Game::players->me()->gold;
    FingerDown(ScreenPointOf(view, 1005));
    WaitUntil(
        "a held touch catches a fish", [&] { return !caught.empty(); }, 20);
    FingerUp();
    EXPECT_LT(Game::players->me()->gold, gold) << "each shot is paid for";
    EXPECT_FALSE(SkillFireSingleMode::isHold);
    Screenshot("offline_skills_fire");

    // The lock button locks for its cool-down; a click on the tutorial's fish takes it as the target.
    Press("built/column/lock");
    EXPECT_TRUE(Game::play->isSkillLock);
    int target = 0;
    // The press needs a point where the table picks this very fish. One at (250, -100) is near
    // enough to the centre and one at (310, 0) is not; one with another fish over its centre is
    // passed over, as the lookup there gives the other id. If several qualify, the last is taken.
    WaitUntil("a fish swims well inside the screen, with no other over it", [&] {
        for (const Ref<FishNode>& fish : view->GetFishesInScreen()) {
            const Vec2 at = view->GetFishPosUI(fish->fishId);
            const Vec3 world = fish->GetNode()->WorldPosition();
            if (std::abs(at.x) < 300 && std::abs(at.y) < 180 &&
                view->GetFishAtPosition({world.x, world.y}) == fish->fishId)
                target = fish->fishId;
        }
        return target != 0;
    });
    std::vector<int> hits;
    bool counting = true;
    EventCenter::Listen(Events::INNER_BULLET_HIT_FISH, {&listener, [&](int seatId, int, int fishId, Vec2) {
                                                            if (counting && seatId == Game::seatId)
                                                                hits.push_back(fishId);
                                                        }});
    PressAt(ScreenPointOf(view, target));
    EXPECT_EQ(Game::players->me()->lockFishId, target);
    // A target caught on its second hit would never reach three, so its catch ends the wait as
    // well. Reading caught.back() needs a catch already noted, which the held touch above has
    // provided.
    WaitUntil(
        "the locked cannon fires at the target by itself",
        [&] { return std::ranges::count(hits, target) >= 3 || caught.back() == target; }, 4);
    counting = false;
    // This second press comes while the lock still runs, so it must be answered with the cool-down
    // message.
    Press("built/column/lock");
    WaitForText("cooling down", 1);
    Screenshot("offline_skills_lock");
    WaitUntil(
        "the lock ends with its cool-down", [] { return !Game::play->isSkillLock; }, 7);
    EXPECT_EQ(Game::players->me()->lockFishId, 0);

    // Freeze stops every fish for five seconds.
    Press("built/column/freeze");
    EXPECT_TRUE(Game::play->isSkillFrozen);
    const int still = view->GetFishesInScreen().front()->fishId;
    const Vec2 stood = view->GetFishPosUI(still);
    Wait(2);
    EXPECT_EQ(view->GetFishPosUI(still), stood);
    EXPECT_TRUE(IsShown("e_ui_bingdong02"));
    Screenshot("offline_skills_freeze");
    // Two of the five seconds have passed, so about three remain and the limit leaves some slack.
    WaitUntil(
        "the freeze ends", [] { return !Game::play->isSkillFrozen; }, 5);
    Wait(0.5f);
    EXPECT_NE(view->GetFishPosUI(still), stood);
    EXPECT_FALSE(IsShown("e_ui_bingdong02"));
    EXPECT_FALSE(NetCenter::HasSocket()) << "all of it without a server";
}

// The tutorial's boss is caught once, by the first of two bullets that hit it in one frame, and never while it is not
// on the field.
JOURNEY(OfflineSkillsJourney, TheTutorialsBossIsCaughtOnceAndOnlyWhileItLives) {
    const Ref<GameViewSingleMode> view = OpenTable();
    static constexpr int kBoss = 3;
    int catches = 0;
    // Adds 1 for the boss and 0 for another fish, so a catch from the cached tracks cannot spoil
    // the count.
    EventCenter::Listen(Events::CATCH_SUCCESS, {&listener, [&](int, int, int, int fishId, const CommonItems&, int, bool,
                                                               int) { catches += fishId == kBoss; }});
    SkillFireSingleMode::bossDie = true;
    // Raises the hit event directly, so no shot has to be aimed or fly and the moment of the hit
    // is exact.
    const auto hit = [] { EventCenter::Trigger(Events::INNER_BULLET_HIT_FISH, Game::seatId, 0, kBoss, Vec2{0, 1}); };
    hit();
    EXPECT_EQ(catches, 0) << "no boss on the field yet";
    Game::fishManagerSingleMode->Cache("bonus_1203", kBoss, -4);
    WaitUntil("the boss swims", [&] { return bool(view->GetFishByFishId(kBoss)); });
    hit();
    // No frame is stepped between the two calls, so the first hit alone must make the boss
    // uncatchable for the second.
    hit();
    EXPECT_EQ(catches, 1) << "two hits in one frame";
    EXPECT_FALSE(view->GetFishByFishId(kBoss));
}

// A program that ends within the tutorial leaves the offline table's flags as the tutorial's steps set them; the next
// program in the process starts with them as a first start has them.
TEST_F(OfflineSkillsJourney, ARestartedProgramStartsWithTheTablesFlagsAfresh) {
    // The values differ from those expected after Boot, since one left at its starting value would
    // pass even if nothing reset it.
    SkillFireSingleMode::isHold = true;
    SkillFireSingleMode::allowFire = false;
    SkillFireSingleMode::goldFishDie = SkillFireSingleMode::HammerFishDie = SkillFireSingleMode::bossDie = true;
    SkillLockSingleMode::forceLockId = 3;
    GuideSingleModeLock::StartCD(8);
    GuideSingleModeFreeze::StartCD(4);

    Boot();
    EXPECT_FALSE(SkillFireSingleMode::isHold);
    EXPECT_TRUE(SkillFireSingleMode::allowFire);
    EXPECT_FALSE(SkillFireSingleMode::goldFishDie || SkillFireSingleMode::HammerFishDie ||
                 SkillFireSingleMode::bossDie);
    EXPECT_EQ(SkillLockSingleMode::forceLockId, 0);
    EXPECT_FALSE(GuideSingleModeLock::bCD || GuideSingleModeFreeze::bCD);
    EXPECT_EQ(GuideSingleModeLock::cdTimer + GuideSingleModeFreeze::cdTimer, 0);

    // So a touch on the new program's table fires.
    const Ref<GameViewSingleMode> view = OpenTable();
    const int64_t gold = Game::players->me()->gold;
    FingerDown(ScreenPointOf(view, view->GetFishesInScreen().front()->fishId));
    WaitUntil("a shot is paid for", [&] { return Game::players->me()->gold < gold; });
    FingerUp();
}

}  // namespace
}  // namespace Fish
