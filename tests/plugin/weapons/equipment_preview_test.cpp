/*
 * Plays the equipment preview over time and checks what hangs under its wing and cannon parents.
 * Three tests build the whole preview from the text below; the other two put an EquipmentCannon on
 * a node of their own and watch its shots. Nodes start on the first Step, and the waits then land
 * between two events, so changing one wait shifts all the checks after it. The previews share one
 * static cannon scale, which SetUp puts back for each test.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/scene/layers.h"
#include "engine/ui/image.h"
#include "plugin/battle/seats/player_weapon.h"
#include "plugin/weapons/equipment/equipment_combine.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

// The ids make the preview load a wing and a cannon by itself once it is stepped. The ui child and
// the Image are there for JustShowWing to hide.
constexpr const char* kPreview = R"({EquipmentCombine: {wingId: 13901, cannonId: 1}, Image: {},
    children: {wingParent: {}, cannonParent: {}, ui: {use: label, text: caption}}})";

class EquipmentPreview : public FishStage {
protected:
    void SetUp() override {
        FishStage::SetUp();
        // The scale is static and outlives a test: the last one here leaves it at 1.2.
        EquipmentCombine::cannonScale = 1;
    }

    // Inactive children are skipped, so a node that was only hidden counts as gone. Under an
    // inactive parent the list is empty.
    static std::vector<std::string> ChildNames(const Ref<Node>& node) {
        std::vector<std::string> names;
        for (const Ref<Node>& child : node->ChildrenView())
            if (child->IsActiveInHierarchy()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(EquipmentPreview, TheWingShowsFirstThenTheCannonFiresPlainAndFuryShotsByTurns) {
    const Ref<Node> preview = Build(kPreview);
    const Ref<EquipmentCombine> combine = preview->Get<EquipmentCombine>();
    Step();
    ASSERT_EQ(ChildNames(combine->wingParent), std::vector<std::string>{"13901"});
    EXPECT_EQ(combine->wingParent->Child(0)->Get<Animator>()->CurrentState().name, "Show");
    EXPECT_EQ(combine->cannonParent->ChildCount(), 0) << "the cannon waits for the wing's show";

    // The cannon is loaded once the wing's show is over, which 2.05 seconds are enough for.
    Wait(2.05f);
    ASSERT_EQ(combine->cannonParent->ChildCount(), 1);
    const Ref<Node> cannon = combine->cannonParent->Child(0);
    const Ref<EquipmentCannon> firing = cannon->Get<EquipmentCannon>();
    ASSERT_TRUE(firing);
    EXPECT_EQ(firing->cannonId, 1);
    EXPECT_FALSE(cannon->GetInChildren<PlayerWeapon>(Search::All)) << "it doesn't react to the table";
    EXPECT_EQ(cannon->Layer(), engine::kLayerUI);

    Wait(0.25f);  // the first shot: a plain bullet, then its net
    EXPECT_THAT(ChildNames(cannon), testing::Contains("bullet_1"));
    EXPECT_TRUE(firing->showFury) << "the next shot is a fury shot";
    Wait(0.2f);
    ASSERT_TRUE(cannon->Find("net_1"));
    EXPECT_FLOAT_EQ(cannon->Find("net_1")->LocalPosition().y, 260);
    EXPECT_FALSE(cannon->Find("bullet_1")) << "the bullet has gone";

    Wait(1.5f);  // the second shot: cannon 1 has no fury bullet, so a plain one flies and that is remembered
    EXPECT_TRUE(firing->noFury);
    // The plain bullet used up the fury turn, so the turns go on as before.
    EXPECT_FALSE(firing->showFury);
    EXPECT_THAT(ChildNames(cannon), testing::Contains("bullet_1"));
    Screenshot("equipment-preview");
}

TEST_F(EquipmentPreview, AFuryNodeTakesEverySecondShotAfterTheEntry) {
    // The entry lasts 0.5 seconds. The checks below fall at 0.4, still inside it, at 0.85 after
    // the first shot, and at 2.65 during the second.
    const Ref<Node> cannon = Build(R"({children: {
        root: {Animator: {states: {enter: {length: 0.5}, fire: {length: 0.2}}}},
        fury: {active: false}}})");
    const Ref<EquipmentCannon> firing = cannon->Add<EquipmentCannon>();
    firing->cannonId = 110;
    Step();
    EXPECT_EQ(firing->furyNode->LocalScale(), Vec3(1, 0.4f, 1));
    EXPECT_EQ(firing->animator->CurrentState().name, "enter");
    Wait(0.4f);
    EXPECT_FALSE(cannon->Find("bullet_110")) << "no shot during the entry";
    Wait(0.45f);
    EXPECT_TRUE(cannon->Find("bullet_110"));
    EXPECT_EQ(firing->animator->CurrentState().name, "fire");
    Wait(1.8f);
    EXPECT_TRUE(cannon->Find("fury")->IsActiveInHierarchy());
    EXPECT_FALSE(cannon->Find("bullet_110_fury")) << "the fury node is the whole fury shot";
    Wait(0.3f);
    // A shot made by the fury node leaves no net behind, unlike the plain bullet of cannon 1.
    EXPECT_FALSE(cannon->Find("net_110"));
    Wait(1.2f);
    EXPECT_FALSE(cannon->Find("fury")->IsActiveInHierarchy()) << "shown for 1.4 s";
    EXPECT_FALSE(firing->noFury);
}

// Without an Animator there is no entry and without a fury child no fury node, so the second shot
// looks for a bullet named after the cannon, here bullet_110_fury.
TEST_F(EquipmentPreview, AFuryBulletIsUsedWhereTheCannonHasOne) {
    const Ref<Node> cannon = Build("{}");
    const Ref<EquipmentCannon> firing = cannon->Add<EquipmentCannon>();
    firing->cannonId = 110;
    Wait(2.1f);
    EXPECT_TRUE(cannon->Find("bullet_110_fury"));
    EXPECT_FALSE(firing->noFury);
}

TEST_F(EquipmentPreview, PreviewsShareTheCannonScaleThatWasSetLast) {
    const Ref<EquipmentCombine> first = Build(kPreview)->Get<EquipmentCombine>();
    const Ref<EquipmentCombine> second = Build(kPreview)->Get<EquipmentCombine>();
    Step();
    // Wing 0 means no wing. The last argument is the cannon scale, and the second call replaces
    // the 2 with 0.5 before either cannon is loaded.
    first->Init(0, 11, 1, 2);
    second->Init(0, 12, 1, 0.5f);
    Wait(0.5f);  // without a wing there is nothing to wait for
    for (const auto& preview : {first, second}) {
        ASSERT_EQ(preview->cannonParent->ChildCount(), 1);
        EXPECT_NEAR(preview->cannonParent->Child(0)->LocalScale().x, 0.5f, 1e-4f);
    }
}

TEST_F(EquipmentPreview, LoadsClearTheirSlotAndTheCannonCanBeCalledOff) {
    const Ref<Node> preview = Build(kPreview);
    const Ref<EquipmentCombine> combine = preview->Get<EquipmentCombine>();
    Step();
    // This has to come while the wing still shows; the wait then runs past the moment when the
    // cannon would have come.
    combine->BreakCannonLoading();
    Wait(2.5f);
    EXPECT_EQ(combine->cannonParent->ChildCount(), 0) << "called off";

    // Id 0 loads nothing and yet empties the slot, so wing 13901 goes. The Step lets that removal
    // take effect before the children are counted.
    EXPECT_FALSE(combine->LoadWing(0, 1, false));
    Step();
    EXPECT_EQ(combine->wingParent->ChildCount(), 0);
    // With false as the last argument the wing skips its show and stands at once.
    const Ref<Node> wing = combine->LoadWing(13902, 1.5f, false);
    ASSERT_TRUE(wing);
    EXPECT_EQ(wing->Get<Animator>()->CurrentState().name, "Stand");
    EXPECT_FLOAT_EQ(combine->wingScale, 1.5f);
    EXPECT_FALSE(combine->LoadCannon(0, 1));
    ASSERT_TRUE(combine->LoadCannon(11, 1.2f));
    EXPECT_FLOAT_EQ(EquipmentCombine::cannonScale, 1.2f);

    combine->JustShowWing();
    EXPECT_FALSE(combine->cannonParent->IsActiveInHierarchy());
    EXPECT_FALSE(preview->Find("ui")->IsActiveInHierarchy());
    EXPECT_FALSE(preview->Get<Image>()->IsEnabled());
    EXPECT_TRUE(wing->IsActiveInHierarchy());
}

}  // namespace
}  // namespace Fish
