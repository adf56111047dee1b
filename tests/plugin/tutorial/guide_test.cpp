/*
 * Tests the forced tutorial from its step manager up to its overlay. Server records and
 * SetGuideStep move the manager's current step, the tutorial's scene registers its steps there,
 * and GuideRoot looks a step up by id to show it. Tests of the overlay go through OpenScene; those
 * of the manager need no scene. The hole masks run on a small canvas built for them, and a table
 * of cases checks the assets reported on a skip.
 */
#include <gtest/gtest.h>

#include "engine/assets/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/tutorial/guide/guide_end.h"
#include "plugin/tutorial/guide/guide_manager.h"
#include "plugin/tutorial/guide/guide_masks.h"
#include "plugin/tutorial/guide/guide_root.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

constexpr char kEndPopup[] = "ui_guide_force_guide_end";

class Guide : public FishStage {
protected:
    // The manager is shared between tests, so each one starts by putting it back: first step, no
    // skip button, no registered steps. The member is declared further down but is initialised
    // before this body runs.
    Guide() {
        manager->guideStepId = GuideSteps::kShowGift;
        manager->isShowSkipButton = false;
        manager->ClearDict();
    }

    /// The tutorial's scene, its overlay showing the first step.
    Ref<GuideRoot> OpenScene() {
        Me::userId = 10001;
        Scenes::LoadNow("guide");
        // The root is asked for only after a short wait, which gives the loaded scene time to
        // start.
        Wait(0.2f);
        return GuideRoot::Instance();
    }

    const std::shared_ptr<GuideManager>& manager = GuideManager::inst();
    Object listener;
};

TEST_F(Guide, GameDataOfTheFishGameAloneSetsTheStepTheSkipAndTheTablesAssets) {
    MsgGameData record;
    record.gameId = 9999;
    record.gdata.is_need_new_user_guide_v3 = 0;
    manager->SetGameData(record);
    EXPECT_EQ(manager->guideStepId, GuideSteps::kShowGift) << "the hall's data";

    record.gameId = 28;
    record.gdata.is_user_guide_fast_forward = true;
    record.gdata.new_user_guide_chip = 4500;
    record.gdata.new_user_guide_diamond = 3;
    // The record still holds is_need_new_user_guide_v3 = 0. Under id 9999 that left the step
    // alone; under id 28 it makes IsSkipForceGuide() true, and the chips and diamonds land in
    // GameSingleMode's static fields.
    manager->SetGameData(record);
    EXPECT_TRUE(manager->IsSkipForceGuide());
    EXPECT_TRUE(manager->isShowSkipButton);
    EXPECT_EQ(GameSingleMode::gold, 4500);
    EXPECT_EQ(GameSingleMode::diamond, 3);
}

// A reply that comes once the tutorial's table is gone, or a step that nobody registered there, opens no end.
TEST_F(Guide, StepsAndTheEndShowOnlyWhileTheTutorialsTableRuns) {
    Game::isSingleMode = false;
    manager->SetGuideStep(0);
    // The step number is stored even without the table; only the popup is held back.
    EXPECT_EQ(manager->guideStepId, 0);
    manager->SetGuideStep(50011);
    EXPECT_EQ(manager->GetGuideInfo(12345), nullptr);
    Step();
    EXPECT_FALSE(UIPopup::CheckViewExist(kEndPopup));

    Game::isSingleMode = true;
    // The same call as above, now with isSingleMode set, opens the popup. The flag is static and
    // is cleared again at the end.
    manager->SetGuideStep(0);
    Step();
    EXPECT_TRUE(UIPopup::CheckViewExist(kEndPopup));
    Game::isSingleMode = false;
}

TEST_F(Guide, TheSceneRegistersEveryStepWithItsControllerAndAnUnknownOneOffersTheEnd) {
    const Ref<GuideRoot> root = OpenScene();
    ASSERT_TRUE(root);
    // Steps and controllers have to match one to one, so a step added to the scene changes both
    // numbers.
    EXPECT_EQ(manager->guideInfoDict.size(), 13u);
    EXPECT_EQ(root->scriptObj->ComponentsView().size(), 13u);
    const GuideInfo* lock = manager->GetGuideInfo(GuideSteps::kGoldFishLock);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->showType, ShowType::Clone);
    EXPECT_TRUE(lock->trans && !lock->trans->IsActiveSelf()) << "the picture waits until it is lifted";
    EXPECT_EQ(manager->guideStepId, GuideSteps::kShowGift);
    EXPECT_TRUE(IsShown("guide_gift"));

    // No step is registered under 99999, so the root hides its anchor and offers the end instead
    // of showing an empty overlay.
    root->SetDataById(99999);
    Step();
    EXPECT_TRUE(UIPopup::CheckViewExist(kEndPopup));
    EXPECT_FALSE(root->anchor->IsActiveSelf());

    Scenes::LoadNow("stage");
    EXPECT_TRUE(manager->guideInfoDict.empty()) << "the scene's steps go with it";
}

TEST_F(Guide, ACloneStepLiftsItsNodeUnderTheClickAreaAndOneWithoutANodeLeavesTheAreaAlone) {
    const Ref<GuideRoot> root = OpenScene();
    root->SetDataById(GuideSteps::kGoldFishLock);
    Step();
    ASSERT_TRUE(root->curCloneGameObj);
    // The position is kept by value, because the lifted node it comes from is gone once the next
    // step shows.
    const Vec3 lifted = root->curCloneGameObj->WorldPosition();
    EXPECT_EQ(lifted, manager->GetGuideInfo(GuideSteps::kGoldFishLock)->trans->WorldPosition());
    EXPECT_EQ(root->clickArea->WorldPosition(), lifted);
    EXPECT_TRUE(IsShown("guide/anchor/clones/gold_fish"));

    // A copy of the clone step under a new id, differing only in that it has no node to lift. The
    // key must be unused, as emplace does not replace an existing entry.
    GuideInfo bare = manager->guideInfoDict.at(GuideSteps::kGoldFishLock);
    bare.guideID = 99001;
    bare.trans = nullptr;
    manager->guideInfoDict.emplace(99001, bare);
    root->SetDataById(99001);
    Step();
    EXPECT_FALSE(root->curCloneGameObj);
    EXPECT_TRUE(root->clickArea->IsActiveSelf());
    // With nothing to lift, the click area stays where the former step had put it.
    EXPECT_EQ(root->clickArea->WorldPosition(), lifted);

    // The click finishes the step: the overlay hides, and the manager holds the id of the step
    // just clicked.
    Press("guide/anchor/click_area");
    EXPECT_FALSE(root->anchor->IsActiveSelf());
    EXPECT_EQ(manager->guideStepId, 99001);
}

TEST_F(Guide, TheSkipButtonComesAfterEightSecondsWithoutATouchWhereTheServerAllowsIt) {
    const Ref<GuideRoot> root = OpenScene();
    // Nine seconds are past the limit of eight, so it is only the missing permission that keeps
    // the button away.
    Wait(9);
    EXPECT_FALSE(root->btnSkip->IsActiveSelf());

    manager->isShowSkipButton = true;
    root->SetDataById(GuideSteps::kMyPos);
    Wait(7);
    // Without this press the two waits would add up to 14 seconds and the button would be up.
    // Counted from the press, 7 seconds are too few and 8.5 are enough.
    PressAt({5, 5});
    Wait(7);
    EXPECT_FALSE(root->btnSkip->IsActiveSelf()) << "a press starts the count again";
    Wait(1.5f);
    EXPECT_TRUE(root->btnSkip->IsActiveSelf());
    // Showing a step hides the button at once, even when it is the step already on show.
    root->SetDataById(GuideSteps::kMyPos);
    EXPECT_FALSE(root->btnSkip->IsActiveSelf());
}

// The hole starts as large as the screen and shrinks onto the target; a click in the hole reaches what lies below.
TEST_F(Guide, AHoleShrinksOntoItsTargetAndLetsOnlyItsOwnClicksThrough) {
    int clicks = 0;
    const Ref<Node> root = Build(R"({use: canvas, anchor: fill, tag: UICanvas, children: {
        target: {use: button, size: [100, 60], position: [200, 100]},
        hole: {use: ui_guide/guide_hole},
        rect: {anchor: fill, Image: {color: "#00000000", material: {shader: UI/GuideHole}}, RectGuide: {}}}})");
    root->Find("target")->Get<Button>()->onClick.Add({&listener, [&] { ++clicks; }});
    Step();
    const Ref<GuideRectMask> mask = root->Find("hole")->Get<GuideRectMask>();
    mask->SetTarget(root->Find("target"));
    EXPECT_NEAR(mask->_center.x, 200, 0.5f);
    EXPECT_NEAR(mask->_center.y, 100, 0.5f);
    // The mask measures from the centre, so a target 100 wide gives an offset of 50.
    EXPECT_NEAR(mask->_targetOffsetX, 50, 0.5f);
    EXPECT_GT(mask->_currentOffsetX, 500) << "the hole starts as large as the screen";
    // The shrinking takes time; after it the shader holds half the target's size, 50 by 30 for 100
    // by 60, within a tolerance of 1.
    Wait(3);
    EXPECT_NEAR(mask->bg->material->GetFloat("_SliderX"), 50, 1);
    EXPECT_NEAR(mask->bg->material->GetFloat("_SliderY"), 30, 1);
    Screenshot("guide_hole");

    const Ref<RectGuide> rect = root->Find("rect")->Get<RectGuide>();
    rect->Guide(root->Get<Canvas>(), root->Find("target"));
    // RectGuide keeps the full width of 100, where the mask above keeps half.
    EXPECT_NEAR(rect->width, 100, 0.5f);
    PressAt(ScreenPoint("target"));
    EXPECT_EQ(clicks, 1);
    // A height of 1.6 lies beyond the target's own span of 0 to 1, so this press misses the hole.
    PressAt(ScreenPoint("target", {0.5f, 1.6f}));
    EXPECT_EQ(clicks, 1) << "a click beside the hole is swallowed";
}

TEST(GuideAssets, TheSkipReportsAtLeastTheGiftBeforeTheUpgradeAndTheDisplayFromIt) {
    struct Case {
        int step;
        int64_t gold, diamond;
        GuideAssets reported;
    };
    // At steps 10010 and 10011 the report is 9000 and 6 whatever is held, even 20000 and 30. At
    // 30010 and 40009 the amounts are raised to at least 5000 and 6: 4999 and 5 become 5000 and 6,
    // while 8000 and 9 pass unchanged. From 40010 on the held amounts are reported as they are, so
    // 3000 and 2 stay.
    for (const Case& c : std::initializer_list<Case>{{10010, 100, 1, {9000, 6}},
                                                     {10011, 20000, 30, {9000, 6}},
                                                     {30010, 3000, 2, {5000, 6}},
                                                     {30010, 8000, 9, {8000, 9}},
                                                     {40009, 4999, 5, {5000, 6}},
                                                     {40010, 3000, 2, {3000, 2}},
                                                     {70011, 17800, 5, {17800, 5}}})
        EXPECT_EQ(GuideAssets::ForSkipAt(c.step, c.gold, c.diamond), c.reported) << c.step << " " << c.gold;
}

}  // namespace
}  // namespace Fish
