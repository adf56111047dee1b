/*
 * Checks the small components that are attached to effect nodes, one behaviour at a time. Each
 * test builds a node tree, adds the component, sets its fields, and moves frames or time on before
 * reading nodes, materials or animators. Some components answer to events as well: fragments to a
 * boss's end, detail levels to a change of graphic quality. Fields set after Add take effect at
 * the next enable, event or frame, depending on the component, so the order of these lines
 * matters.
 */
#include "plugin/effects/small/effect_components.h"

#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/base/stored_settings.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/event_center.h"
#include "plugin/effects/drops/egg_drops.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using EffectComponents = FishStage;

TEST_F(EffectComponents, ADelayHidesTheEffectAndStartsAgainWhenReenabled) {
    const Ref<Node> effect = Build("{children: {spark: {}, glow: {}}}");
    const auto animator = effect->Add<Animator>();
    const auto delay = effect->Add<EffectDelay>();
    delay->delayTime = 1;
    // Add has already enabled the component, before delayTime was set. Switching it off and on
    // makes it start over with the 1 second delay.
    delay->SetEnabled(false);
    delay->SetEnabled(true);
    EXPECT_FALSE(effect->Child(0)->IsActiveSelf());
    EXPECT_FALSE(animator->IsEnabled());
    Wait(0.6f);
    // Switched off after 0.6 of its 1 second. The wait that follows passes the original deadline,
    // so a delay that kept running would show the children.
    delay->SetEnabled(false);
    Wait(1);
    EXPECT_FALSE(effect->Child(1)->IsActiveSelf()) << "switched off before its time, it never plays";
    delay->SetEnabled(true);
    // 0.9 s after the restart the effect is still hidden, and at 1.1 s it shows. Had the earlier
    // 0.6 s been counted, it would have shown after 0.4 s.
    Wait(0.9f);
    EXPECT_FALSE(effect->Child(1)->IsActiveSelf()) << "it waits the whole delay again";
    Wait(0.2f);
    EXPECT_TRUE(effect->Child(0)->IsActiveSelf());
    EXPECT_TRUE(effect->Child(1)->IsActiveSelf());
    EXPECT_TRUE(animator->IsEnabled());

    // A delay this short counts as none. The first child is hidden by hand to prove that the
    // component then leaves the children as they are.
    delay->delayTime = 0.001f;
    effect->Child(0)->SetActive(false);
    delay->SetEnabled(false);
    delay->SetEnabled(true);
    EXPECT_FALSE(effect->Child(0)->IsActiveSelf()) << "no delay hides nothing and shows nothing";
    EXPECT_TRUE(effect->Child(1)->IsActiveSelf());
}

// A fish's fragments show the artifact fragments' own icons, and any other item's icon from the item table.
TEST_F(EffectComponents, AFishsFragmentsShowTheirItemsIcons) {
    const struct {
        int itemId;
        const char* icon;
    } cases[] = {{3579, "icon_fragment_nezha"}, {3590, "icon_paotai_part"}, {3101, "icon_lock"}};
    for (const auto& [itemId, icon] : cases) {
        const Ref<Node> holder = Build("{}");
        const auto fragment = holder->Add<GameEffectFragment>();
        fragment->fishId = 77;
        fragment->itemId = itemId;
        fragment->seatId = 2;
        fragment->itemCount = 2;
        // The fish id matches the fragment's own, and that sets off the drop. An itemCount of 2
        // yields two pieces, hence the icon twice.
        EventCenter::Trigger(Events::EVT_BOSS_END, 77, 0);
        std::vector<std::string> shown;
        for (const Ref<Node>& piece : FindAll("drop_fragment_item")) {
            const Ref<Image> image = piece->GetInChildren<Image>();
            // A piece without an image or sprite gives an empty name, so it fails the comparison
            // below instead of being dereferenced.
            shown.push_back(image && image->sprite ? image->sprite->name : "");
        }
        EXPECT_THAT(shown, testing::ElementsAre(icon, icon)) << itemId;
        // Clears the pieces away, or the next case's FindAll would count them too.
        Destroy(holder);
        Step();
    }
}

TEST_F(EffectComponents, TheFrameRateLevelPicksTheDetail) {
    const Ref<Node> effect = Build("{children: {one: {}, two: {}, three: {}}}");
    const auto levels = effect->Add<EffectLevelController>();
    levels->effectLevel_1 = effect->Child(0);
    levels->effectLevel_2 = effect->Child(1);
    levels->effectLevel_3 = effect->Child(2);
    // Level 0 keeps only the first child and level 2 shows all three. Level 1 shows two, and so do
    // values outside the range, such as 3 and -1.
    const struct {
        int level;
        bool two, three;
    } cases[] = {{0, false, false}, {2, true, true}, {1, true, false}, {3, true, false}, {-1, true, false}};
    for (const auto& c : cases) {
        // The setting has to be stored before the event, because the event carries the same 0 in
        // every case and the controller reads the level from the settings.
        StoredSettings::SetInt("fps_level", c.level);
        EventCenter::Trigger(Events::SET_GRAPHIC_QUALITY, 0);
        Step();
        EXPECT_TRUE(effect->Child(0)->IsActiveSelf());
        EXPECT_EQ(effect->Child(1)->IsActiveSelf(), c.two) << c.level;
        EXPECT_EQ(effect->Child(2)->IsActiveSelf(), c.three) << c.level;
    }
}

TEST_F(EffectComponents, TurnsAreByTheFrameAndAnUprightNodeStaysUpright) {
    const Ref<Node> effect = Build("{children: {upright: {EffectInitRotation: {}}}}");
    const auto rotate = effect->Add<EffectRotate>();
    // Degrees per frame: 10 frames make 20, the paused frames add nothing, and 5 more after Resume
    // make 30.
    rotate->rotate = {0, 0, 2};
    Step(10);
    EXPECT_NEAR(effect->LocalEuler().z, 20, 0.01f);
    rotate->Pause();
    Step(10);
    EXPECT_NEAR(effect->LocalEuler().z, 20, 0.01f);
    // The parent stands at 20 degrees, so the child has to turn back by as much to stay upright in
    // the world.
    EXPECT_NEAR(effect->Child(0)->WorldEuler().z, 0, 0.01f);
    rotate->Resume();
    Step(5);
    EXPECT_NEAR(effect->LocalEuler().z, 30, 0.01f);
}

TEST_F(EffectComponents, AGlowSweepsItsImageAndRests) {
    const Ref<Node> effect = Build(
        "{use: image, sprite: atlas_effect/crown, size: [300, 240], "
        "ImageGlow: {glowImage: atlas_effect/light_sweep, glowTime: 0.5, intervalTime: 1}}");
    const auto glow = effect->Get<ImageGlow>();
    Step();
    ASSERT_TRUE(glow->material) << "the sweep's shader is there";
    EXPECT_EQ(effect->Get<Image>()->material, glow->material);
    // The crown fills only part of its texture, so the shader needs that part's rectangle; with
    // the whole page the sweep would run over the neighbouring sprites.
    const Rect region = effect->Get<Image>()->sprite->Region().uv;
    ASSERT_NE(region, kWholeTexture) << "the crown lies on an atlas page";
    EXPECT_EQ(glow->material->GetVector("_GlowRect"), (Vec4{region.x, region.y, region.width, region.height}))
        << "the sweep crosses the crown's own part of the page";
    Wait(0.25f);
    // Halfway through the 0.5 s sweep. After 0.75 s the glow rests, and after 1.55 s it is just
    // past its 1.5 s cycle and sweeping again.
    EXPECT_NEAR(glow->alpha, 0.5f, 0.1f);
    Screenshot("effect-image-glow");
    Wait(0.5f);
    EXPECT_GT(glow->timer, glow->glowTime) << "resting";
    Wait(0.8f);
    EXPECT_LT(glow->timer, 0.5f) << "it sweeps again after glowTime + intervalTime";

    const auto bare = Build("{ImageGlow: {glowTime: 0.2, intervalTime: 0.2}}")->Get<ImageGlow>();
    Step();
    // A marker value: the wait is longer than one whole cycle of 0.4 s, so a running timer
    // couldn't still read 5.
    bare->timer = 5;
    Wait(0.45f);
    EXPECT_FALSE(bare->material);
    EXPECT_FLOAT_EQ(bare->timer, 5) << "without an image it stops at once";
}

TEST_F(EffectComponents, AFishMaskTellsItsMaterialWhereBothTargetsAre) {
    const Ref<Node> head = Node::Create("head"), tail = Node::Create("tail");
    head->SetWorldPosition({4, 1, 2});
    tail->SetWorldPosition({-2, 3, 0});
    const Ref<Node> body = Node::Create("body");
    body->SetLocalScale({2, 1, 1});
    body->Add<SpriteRenderer>();
    const auto mask = body->Add<FishMask>();
    Step();
    ASSERT_TRUE(mask->mat);
    EXPECT_FALSE(mask->mat->Find("_Position")) << "nothing is written without both targets";
    mask->target1 = head;
    mask->target2 = tail;
    Step();
    // Only x is divided, by the body's scale of 2: 4 becomes 2 and -2 becomes -1, while y and z
    // pass unchanged and w is 0.
    EXPECT_EQ(mask->mat->GetVector("_Position"), (Vec4{2, 1, 2, 0})) << "x is divided by the mask's own scale";
    EXPECT_EQ(mask->mat->GetVector("_Position2"), (Vec4{-1, 3, 0, 0}));
}

TEST_F(EffectComponents, TheDarknessFollowsTheHammerAndLiftsWhenItGoes) {
    const Ref<Node> bone = Node::Create("bone");
    bone->SetWorldPosition({2, 1, 0});
    const auto mask = Node::Create("hammer")->Add<OutLightFishMaks>();
    mask->HammerBone = bone;
    Step(2);
    ASSERT_TRUE(mask->Mask);
    // A reference of the test's own, so that the darkness can be followed after the component is
    // switched off.
    const Ref<Node> dark = mask->Mask;
    // x and y come from the bone, but z is 990 and not the bone's 0.
    EXPECT_EQ(dark->WorldPosition(), Vec3(2, 1, 990));
    // Disabling doesn't remove the darkness at once: it starts the closing animation, and the node
    // is gone by 1.6 s.
    mask->SetEnabled(false);
    EXPECT_EQ(dark->Get<Animator>()->CurrentState().name, "Dark2Day");
    Wait(1.6f);
    EXPECT_FALSE(dark);
}

TEST_F(EffectComponents, TheNewestTwistIsTheOneScriptsSee) {
    const auto first = Node::Create("a")->Add<TwistPrefabMain>();
    const auto second = Node::Create("b")->Add<TwistPrefabMain>();
    // Each new instance replaces the one before it.
    EXPECT_EQ(TwistPrefabMain::inst, second);
    EXPECT_NE(TwistPrefabMain::inst, first);
}

}  // namespace
}  // namespace Fish
