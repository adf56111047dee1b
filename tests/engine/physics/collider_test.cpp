/*
 * Casts rays at a box and a sphere built from YAML and compares the distances with ones worked out
 * by hand; a miss is written as -1.
 */
#include "engine/physics/collider.h"

#include "tests/support/stage.h"

using namespace engine;

namespace {

using Colliders = StageTest;

TEST_F(Colliders, AreHitWhereTheirNodesPutThem) {
    // Scale makes the box 4 by 2 by 2 and the quarter turn stands it up, so it spans x 4 to 6 and
    // y -2 to 2.
    const auto box =
        Build("{position: [5, 0, 0], rotation: 90, scale: 2, BoxCollider: {size: [2, 1, 1]}}")->Get<Collider>();
    const auto ball = Build("{scale: 2, SphereCollider: {center: [0, 1, 0], radius: 0.5}}")->Get<Collider>();
    constexpr float kMiss = -1;
    const struct {
        Ref<Collider> collider;
        Ray ray;
        float distance;
    } cases[] = {
        {box, {{5, 1.9f, -10}}, 9},         {box, {{6.1f, 0, -10}}, kMiss}, {box, {{0, 0, 0}, {1, 0, 0}}, 4},
        {box, {{5, 0, 3}}, kMiss},          {box, {{5, 0, 0}}, 0},          {ball, {{0, 2, -10}}, 9},
        {ball, {{0.8f, 2.8f, -10}}, kMiss}, {ball, {{0, 2, 5}}, kMiss},
    };
    for (const auto& each : cases)
        EXPECT_NEAR(each.collider->Raycast(each.ray).value_or(kMiss), each.distance, 0.001f) << &each - cases;

    box->SetEnabled(false);
    EXPECT_FALSE(box->Raycast({{5, 0, -10}}));
}

}  // namespace
