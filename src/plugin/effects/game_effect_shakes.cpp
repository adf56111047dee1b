/*
 * Shakes and zooms the node "Root3D" by running action sequences on it. One helper turns a list of
 * offsets into jerks that return to the origin, and the two fixed shakes add a zoom and an
 * explosion sound. A custom shake holds isCustomizeShake while it runs; the fixed shakes do
 * nothing meanwhile, though the camera zoom still runs.
 */
#include "engine/scene/scene.h"
#include "plugin/core/audio/audio.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"

namespace Fish {
namespace {

using namespace Effects;

constexpr Vec2 kLightShake[] = {{-0.18f, -0.18f}, {0.18f, -0.18f}, {-0.16f, -0.16f}, {0.14f, 0.14f},
                                {-0.12f, -0.12f}, {0.12f, -0.12f}, {-0.10f, -0.10f}, {0.10f, 0.10f},
                                {-0.08f, -0.08f}, {0.06f, -0.06f}, {-0.04f, -0.04f}, {-0.04f, 0.04f},
                                {-0.02f, -0.02f}, {0.02f, 0.02f}};
constexpr float kHeavyAmplitudes[] = {0.36f, 0.30f, 0.24f, 0.21f, 0.18f, 0.15f, 0.12f, 0.09f, 0.06f, 0.03f};
/// The shares of its strength with which a custom shake dies away.
constexpr float kDecay[] = {0.8f, 0.6f, 0.4f, 0.2f};

Ref<Node> Sea() { return Scene::Find("Root3D"); }

/// Jerks the sea to each point and back.
void Jolt(const Ref<Node>& sea, std::span<const Vec2> points, Callback<> onEnd = {}) {
    std::vector<ActionPtr> moves;
    for (const Vec2 point : points) {
        moves.push_back(GAction::MoveTo(Frames(1), point));
        moves.push_back(GAction::MoveTo(Frames(1), {}));
    }
    moves.push_back(GAction::CallFunc(std::move(onEnd)));
    // The moves have absolute targets around the origin, so the node is put there first; every
    // second move leads back, and the shake ends at rest.
    sea->SetLocalPosition({});
    RunAction(sea, GAction::Sequence(moves));
}

void Blast(std::span<const Vec2> points, const ActionPtr& zoom) {
    const Ref<Node> sea = Sea();
    if (!sea) return;
    Jolt(sea, points);
    RunAction(sea, zoom);
    Audio::PlayEffect("explode");
}

}  // namespace

void GameEffect::ScreenShake_1() {
    if (!isCustomizeShake) Blast(kLightShake, GAction::Sequence(Zoom(Frames(8), 1.07f), Zoom(0.4f, 1)));
}

void GameEffect::ScreenShake_2() {
    if (isCustomizeShake) return;
    std::vector<Vec2> points;
    // Two diagonal points for each amplitude, each out and back in two frames: 10 * 2 * 2 = 40
    // frames.
    for (const float a : kHeavyAmplitudes) points.insert(points.end(), {{-a, -a}, {a, -a}});
    Blast(points, GAction::Sequence(Zoom(Frames(10), 1.12f), GAction::DelayTime(Frames(10)), Zoom(Frames(10), 1)));
}

void GameEffect::CameraScaleEffect() {
    if (const Ref<Node> sea = Sea()) RunAction(sea, GAction::Sequence(Zoom(0.05f, 1.4f), Zoom(0.6f, 1)));
}

void GameEffect::ScreenShakeCustomize(float time, float strength) {
    const int swings = static_cast<int>(time * 30 * 0.25f);  // Four frames each.
    const Ref<Node> sea = Sea();
    // Leaves before the flag is set, since only the end of the sequence clears it. The decay alone
    // takes four swings: a time of 0.5 gives 3 and does nothing, 1 gives 7.
    if (swings < std::ssize(kDecay) || !sea) return;

    const Vec2 rising{strength, strength}, falling{strength, -strength};
    std::vector<Vec2> points;
    // Of seven swings, three run at full strength before the four that fade.
    for (int i = std::ssize(kDecay); i < swings; ++i) points.insert(points.end(), {-rising, rising});
    for (const float share : kDecay) points.insert(points.end(), {-falling * share, falling * share});
    isCustomizeShake = true;
    Jolt(sea, points, {this, [this] { isCustomizeShake = false; }});
}

}  // namespace Fish
