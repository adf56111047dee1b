/*
 * Plays three payout effects: coins thrown outwards from a point, a stream of coins from one point
 * to another, and a flash. Each reads its points once, in OnStart, so they must be set before it
 * runs. The coins are hidden first and shown by their own sequence after a wait; from then on the
 * queued actions do all the work, without an update per frame.
 */
#include "plugin/effects/payout/coin_bursts.h"

#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "plugin/effects/effect_parts.h"

namespace Fish {
namespace {

using namespace Effects;

constexpr int kExplosionCoins = 50;
constexpr float kExplosionReach = 1300;
constexpr int kEruptionCoins = 40;

/// One leg of an eruption coin's swirl, for a coin that swings out to the right.
struct SwirlLeg {
    Vec2 step, jitter;
    float seconds;
};
constexpr SwirlLeg kSwirl[] = {{{0, -40}, {0, 40}, 0.2f},
                               {{20, -20}, {10, 10}, 0.2f},
                               {{10, 20}, {10, 10}, 0.2f},
                               {{0, 70}, {20, 40}, 0.2f},
                               {{-20, 0}, {10, 20}, 0.3f}};

// Each leg builds on the planned end of the one before, not on the scattered point, so the jitter
// does not add up. The side flips x alone: from (0, 0), a coin on the right aims near (0, -40),
// (20, -60), (30, -40), (30, 30) and (10, 30), in 1.1 seconds.
ActionPtr Swirl(Vec2 point) {
    const Vec2 side{Random::Range(-1.f, 1.f) > 0 ? 1.f : -1.f, 1};
    std::vector<ActionPtr> legs;
    for (const SwirlLeg& leg : kSwirl) {
        point += leg.step * side;
        legs.push_back(GAction::MoveTo(leg.seconds, Scatter(point, leg.jitter)));
    }
    return GAction::Sequence(legs);
}

}  // namespace

void GameEffectGoldExplode::Describe(Class<GameEffectGoldExplode>& c) {
    c.Field("coin", &GameEffectGoldExplode::coin).RuntimeField("pt", &GameEffectGoldExplode::pt);
}

void GameEffectGoldExplode::OnStart() {
    GetNode()->SetLocalPosition(pt);
    for (int i = 0; i < kExplosionCoins; ++i) {
        const Ref<Node> piece = CopyBehind(coin, i);
        // One vector turned by a random angle: all targets lie on a circle of radius 1300,
        // whatever the direction.
        const Vec2 target = Vec2{kExplosionReach, 0}.Rotated(Random::Range(0.f, 360.f));
        piece->SetActive(false);
        RunAction(piece, GAction::Sequence(GAction::DelayTime(Random::Value()), GAction::Show(),
                                           GAction::Spawn(ZoomBy(1, 3), GAction::MoveTo(1.5f, target))));
    }
    Destroy(GetNode(), 4);
}

void GameEffectGoldEruptionFall::Describe(Class<GameEffectGoldEruptionFall>& c) {
    c.Field("fromPos", &GameEffectGoldEruptionFall::fromPos).Field("destPos", &GameEffectGoldEruptionFall::destPos);
}

void GameEffectGoldEruptionFall::OnStart() {
    const Ref<Node> coin = GetNode()->At("coin");
    for (int i = 0; i < kEruptionCoins; ++i) {
        const Ref<Node> piece = CopyBehind(coin, i);
        piece->SetActive(false);
        piece->SetLocalPosition(fromPos);
        // Coin i waits i frames, which spreads the forty into a stream. Swirl runs anew for each
        // coin, so each gets its own side and jitter.
        RunAction(piece, GAction::Sequence(GAction::DelayTime(Frames(i)), GAction::Show(), Swirl(fromPos),
                                           GAction::MoveTo(0.4f, destPos)->Ease(EaseType::QuadIn),
                                           GAction::DelayTime(Frames(4)), GAction::RemoveSelf()));
    }
}

void GameEffectExplodeFlash::Describe(Class<GameEffectExplodeFlash>& c) {
    c.RuntimeField("pt", &GameEffectExplodeFlash::pt);
}

void GameEffectExplodeFlash::OnStart() {
    GetNode()->SetLocalPosition(pt);
    // Swells to 1.5 first, then shrinks and fades together over five frames; the node goes only
    // after both are done.
    RunAction(GetNode(),
              GAction::Sequence(Zoom(0.1f, 1.5f), GAction::Spawn(Zoom(Frames(5), 0.1f), GAction::FadeTo(Frames(5), 0)),
                                GAction::RemoveSelf()));
}

}  // namespace Fish
