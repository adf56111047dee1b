/*
 * Checks that a sprite's shadow copies its caster and disappears with it, and that a swimming
 * wobble leaves the heading alone.
 */
#include "plugin/effects/swimmers/swimmers.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "tests/support/stage.h"

using namespace Fish;

namespace {

struct Swimmers : StageTest {
    // Registered first so that Build can make these components from text.
    Swimmers() { RegisterSwimmers(); }
};

TEST_F(Swimmers, AShadowFollowsItsCasterAndGoesWithIt) {
    const Ref<Node> pond = Build(R"(children:
      fish: {position: [1, 2], scale: 2, SpriteRenderer: {sprite: art/star, sortingOrder: 5}, SpriteShadow: {shadowMaterial: materials/shadow}})");
    const SpritePtr nextFrame = Assets::Load<Sprite>("kit/art/coin");
    Run(kFrame);
    // Swapped after the first frame, so the shadow must keep copying, not copy once.
    pond->At("fish")->Get<SpriteRenderer>()->sprite = nextFrame;
    Run(kFrame);

    const Ref<SpriteRenderer> shadow = pond->At("shadow")->Get<SpriteRenderer>();
    EXPECT_EQ(shadow->GetNode()->WorldPosition(), (Vec3{1.5f, 2.5f, 1}));
    // One below the caster's 5, so the shadow draws behind it.
    EXPECT_EQ(shadow->sortingOrder, 4);
    EXPECT_EQ(shadow->sprite, nextFrame);
    camera->backgroundColor = kWhite;
    EXPECT_EQ(PixelAt(Shoot(), {1.7f, 2.7f, 0}), (Pixel{0, 0, 0, 255}));

    Destroy(pond->At("fish"));
    Run(0.1f);
    EXPECT_EQ(pond->ChildCount(), 0);
}

TEST_F(Swimmers, TheWobbleTiltsButKeepsTheHeading) {
    const Ref<Node> fish =
        Build("{rotation: 130, SwimAnimation: {swimAngle: [20, 10, 0], swimSpeed: [5, 0, 0], swimCurve: [0, 1]}}");
    Run(2);
    // The y tilt of -10 reads as 350; z keeps its 130.
    EXPECT_LT((fish->WorldEuler() - Vec3{20, 350, 130}).Length(), 0.05f);
}

}  // namespace
