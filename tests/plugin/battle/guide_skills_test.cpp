/*
 * Tries the skill buttons, the robots and the fish director of the tutorial's table with the
 * guided steps removed. OpenTable has to come first in each test: it loads the scene, fetches the
 * two buttons from their static instances and starts recording unlock events. The tests then press
 * buttons or set the manager's flag, let time pass, and read the shared state in Game. Times are
 * chosen just before and just after a cool-down's end, which is five seconds after a press.
 */
#include "plugin/battle/field/guide/guide_skills.h"

#include <gmock/gmock.h>

#include "engine/assets/scenes.h"
#include "engine/ui/image.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/game_view_single_mode.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/player/me.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

/// The tutorial's table, with its two skill buttons and its director.
class GuideSkills : public FishStage {
protected:
    void OpenTable() {
        Me::userId = 10001;
        Scenes::LoadNow("guide");
        Destroy(Find("Canvas/guide"));  // the table alone, without the tutorial's steps
        Step();
        // Read only after the scene has loaded and a frame has run, since the buttons publish
        // themselves through these static instances.
        lock = GuideSingleModeLock::inst;
        freeze = GuideSingleModeFreeze::inst;
        EventCenter::Listen(Events::BATTERY_UNLOCK_FISH,
                            {&listener, [this](int seatId) { unlocked.push_back(seatId); }});
    }

    // 1 means the button is fully covered and 0 that it is free.
    static float Mask(const Ref<Image>& mask) { return mask->fillAmount; }
    // Counts queued and flying bullets together, so a shot is seen whichever stage it has reached.
    static int Shots(int seatId) {
        return Game::bulletManager->GetReadyLength(seatId) + Game::bulletManager->GetFireLength(seatId);
    }

    Ref<GuideSingleModeLock> lock;
    Ref<GuideSingleModeFreeze> freeze;
    std::vector<int> unlocked;
    Object listener;
};

TEST_F(GuideSkills, TheButtonsStartLockedAndACoolDownEndsTheSkillAndLocksThemAgain) {
    OpenTable();
    ASSERT_TRUE(lock && freeze);
    EXPECT_TRUE(lock->isForbid && freeze->isForbid);
    Press("skills/lock");
    EXPECT_FALSE(Game::play->isSkillLock) << "a locked button does nothing";

    lock->AllowUse();
    EXPECT_EQ(Mask(lock->maskImage), 0);
    Press("skills/lock");
    EXPECT_TRUE(Game::play->isSkillLock);
    // A second press during the cool-down only brings up the tip. The use count below stays at 1.
    Press("skills/lock");
    // The cool-down runs from the press, so the wait ends with the tip's first frame, not once it has come to rest.
    WaitUntil("the tip says so", [] { return ShowsText("The skill is cooling down"); });
    EXPECT_EQ(lock->count, 1);
    Wait(2.5f);
    // Half of the five seconds has passed, so half of the mask is left.
    EXPECT_NEAR(Mask(lock->maskImage), 0.5f, 0.05f);
    Screenshot("guide_skills");
    Wait(2.6f);
    // 5.1 seconds after the press the skill is off, seat 1 has been reported once and the button
    // is locked again.
    EXPECT_FALSE(Game::play->isSkillLock);
    EXPECT_THAT(unlocked, testing::ElementsAre(1));
    EXPECT_TRUE(lock->isForbid);
    EXPECT_EQ(Mask(lock->maskImage), 1);

    // The tutorial's own cool-downs may be longer than a tap's: the mask stays whole until the last five seconds.
    lock->AllowUse();
    GuideSingleModeLock::StartSkill();
    // Of 8 seconds, 5.5 are left after the first wait, so the mask is still whole. After the
    // second 2.5 are left and it is shrinking, and after the third the cool-down is over.
    GuideSingleModeLock::StartCD(8);
    Wait(2.5f);
    EXPECT_EQ(Mask(lock->maskImage), 1);
    Wait(3);
    EXPECT_LT(Mask(lock->maskImage), 1);
    Wait(3);
    EXPECT_THAT(unlocked, testing::ElementsAre(1, 1));
}

TEST_F(GuideSkills, AFreezeHoldsTheSeaUntilItsCoolDownEnds) {
    OpenTable();
    // A fish has to be in view before its position can be compared.
    WaitUntil("fish swim", [] { return !GameViewSingleMode::inst->GetFishesInScreen().empty(); });
    const Ref<FishNode> fish = GameViewSingleMode::inst->GetFishesInScreen().front();
    const int fishId = fish->fishId;
    freeze->AllowUse();
    Press("skills/freeze");
    EXPECT_TRUE(Game::play->isSkillFrozen);
    EXPECT_GT(Game::play->frozenBgnTime, 0);
    const Vec2 held = GameViewSingleMode::inst->GetFishPosUI(fishId);
    Wait(2);
    EXPECT_EQ(GameViewSingleMode::inst->GetFishPosUI(fishId), held);
    // This makes 5.2 seconds since the press, just past the cool-down.
    Wait(3.2f);
    EXPECT_FALSE(Game::play->isSkillFrozen);
    EXPECT_EQ(Game::play->frozenBgnTime, 0);
    EXPECT_TRUE(freeze->isForbid);
    Wait(1.5f);  // The freeze is timed in whole seconds.
    EXPECT_NE(GameViewSingleMode::inst->GetFishPosUI(fishId), held);
}

TEST_F(GuideSkills, RobotsFireAtTheBossOnlyOnceTheyAreSeated) {
    OpenTable();
    // The flag alone does nothing while the other seats are empty.
    GuideSingleModeManager::isRobotFire = true;
    Step(2);
    EXPECT_EQ(Shots(2), 0);
    GameSingleMode::AddRobot();
    Step();
    for (int seatId = 2; seatId <= kSeatCount; ++seatId) {
        EXPECT_GT(Shots(seatId), 0) << seatId;
        // Each robot has locked on the same fish, id 3.
        EXPECT_EQ(Game::players->Get(seatId)->lockFishId, 3);
    }
    // The flag is static and would outlive this test, so the robots would go on firing in the next
    // one.
    GuideSingleModeManager::isRobotFire = false;
}

TEST_F(GuideSkills, TheDirectorQueuesTheTrackAgainWithFreshIds) {
    OpenTable();
    // Removed first, so that a fish 320 found later can only have been queued by the director.
    Game::fishManagerSingleMode->DeleteByFishId(320);
    Wait(65.5f);
    EXPECT_TRUE(Game::fishManagerSingleMode->GetByFishId(320));
    Wait(65);
    // Another round of about 65 seconds brings id 640, which is 320 further on, so the rounds do
    // not share ids.
    EXPECT_TRUE(Game::fishManagerSingleMode->GetByFishId(640));
}

}  // namespace
}  // namespace Fish
