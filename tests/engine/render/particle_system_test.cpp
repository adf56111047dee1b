/*
 * Runs particle systems for set times and checks how many particles live, when a system and its
 * node end, and where particles are drawn.
 */
#include "engine/render/particle_system.h"

#include "tests/support/stage.h"

using namespace engine;

namespace {

using Particles = StageTest;

TEST_F(Particles, ComeAtTheirRateAfterTheDelayAndOutliveStop) {
    const auto system =
        Build("ParticleSystem: {loop: true, rate: 10, startDelay: 0.5, lifetime: [2, 2]}")->Get<ParticleSystem>();
    Run(0.45f);
    EXPECT_EQ(system->ParticleCount(), 0);
    // 1.55 seconds in, less the delay of 0.5, leaves 1.05 seconds at 10 a second: ten particles,
    // none yet 2 seconds old.
    Run(1.1f);
    EXPECT_EQ(system->ParticleCount(), 10);

    system->Pause();
    Run(5);
    EXPECT_EQ(system->ParticleCount(), 10);
    system->Play();
    system->Stop();
    Run(0.5f);
    EXPECT_EQ(system->ParticleCount(), 10);
    // Leaving out the pause, Stop came at 1.55, so the youngest is gone by 3.55; this run ends at
    // 3.65.
    Run(1.6f);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(Particles, EmitOnDemandUpToTheLimit) {
    const auto system =
        Build("ParticleSystem: {playOnEnable: false, burst: 3, maxParticles: 5}")->Get<ParticleSystem>();
    Run(0.1f);
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    Run(0.1f);
    EXPECT_EQ(system->ParticleCount(), 3);
    system->Emit(100);
    EXPECT_EQ(system->ParticleCount(), 5);
}

TEST_F(Particles, DestroyTheirNodeOnlyWhenTheChildrenHaveRunOutToo) {
    const Ref<Node> effect = Build(R"(
      ParticleSystem: {burst: 1, duration: 0.1, lifetime: [0.2, 0.2], stopAction: Destroy}
      children: {slow: {ParticleSystem: {burst: 1, duration: 0.1, lifetime: [1, 1]}}})");
    // The parent's own particle lasts 0.2 seconds, but the child's lives for 1, which holds the
    // node past 0.8.
    Run(0.8f);
    EXPECT_TRUE(effect);
    Run(0.4f);
    EXPECT_FALSE(effect);
}

TEST_F(Particles, StayBehindInWorldSpace) {
    const Ref<Node> trail = Build(R"({position: [-2, 0], ParticleSystem:
        {sprite: particles/paper, burst: 1, speed: [0, 0], worldSpace: true, color: "#ff0000"}})");
    Run(0.1f);
    trail->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(PixelAt(Shoot(), {-2, 0, 0}), (Pixel{255, 0, 0, 255}));
}

}  // namespace
