/*
 * Carries a tile from one camera's view into another's and then starts three tweens that run
 * together for the same time. Everything happens once, in OnStart, and needs all the described
 * fields to be set.
 */
#include "host/foundation/debug/test_shoupai.h"

#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"

namespace Host {

namespace {
constexpr float kFlightSeconds = 3;
constexpr float kHandScale = 0.6f;
constexpr Vec3 kHandTilt{55, 0, 0};
}  // namespace

void test_shoupai::Describe(Class<test_shoupai>& c) {
    c.Field("ttObj", &test_shoupai::ttObj)
        .Field("shouPaiCamera", &test_shoupai::shouPaiCamera)
        .Field("tableCamera", &test_shoupai::tableCamera)
        .Field("_southOpen", &test_shoupai::_southOpen)
        .Field("toPos", &test_shoupai::toPos);
}

// The tile keeps its place on the screen as it moves from the hand's camera to the table's.
void test_shoupai::OnStart() {
    const Vec3 onScreen = shouPaiCamera->WorldToScreen(ttObj->WorldPosition());
    const Vec3 onTable = tableCamera->ScreenToWorld(onScreen);
    ttObj->SetLayer(0);
    // Reaches the direct children only; deeper nodes keep their layer.
    for (const Ref<Node>& child : ttObj->Children()) child->SetLayer(0);
    ttObj->SetParent(_southOpen);
    // Set after the change of parent, so the tile stands at this world point whatever the new
    // parent's transform is.
    ttObj->SetWorldPosition(onTable);
    ttObj->SetLocalScale({kHandScale, kHandScale, kHandScale});
    ttObj->SetLocalEuler(kHandTilt);
    Tween::Move(ttObj, toPos->WorldPosition(), kFlightSeconds);
    // Turns from a tilt of 55 degrees about x to none, while the scale grows from 0.6 to 1.
    Tween::LocalRotate(ttObj, {}, kFlightSeconds);
    Tween::Scale(ttObj, 1.f, kFlightSeconds);
}

}  // namespace Host
