/*
 * Simulates a stream of small sprites and draws them as quads. Play resets the clock and the
 * flags; from then on OnLateUpdate runs Simulate, which moves the living particles, drops the
 * expired ones and lets EmitDue add new ones through Emit and NewParticle. Draw only reads that
 * state. The public controls go through ForFamily, whereas enabling, disabling and the update step
 * act on this system alone. Emitting and having particles are separate conditions, so a stopped
 * system keeps simulating until its last particle expires.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kLongestPrewarm = 30;
constexpr float kFanJitter = 0.01f;
constexpr float kShortestLife = 0.001f;
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

}  // namespace

void ParticleSystem::Describe(Class<ParticleSystem>& c) {
    using P = ParticleSystem;
    c.Base<Renderer>();
    c.Field("playOnEnable", &P::playOnEnable).Field("loop", &P::loop).Field("prewarm", &P::prewarm);
    c.Field("emission", &P::emission).Field("startDelay", &P::startDelay).Field("duration", &P::duration);
    c.Field("rate", &P::rate).Field("burst", &P::burst).Field("maxParticles", &P::maxParticles);
    c.Field("stopAction", &P::stopAction);

    c.Field("unit", &P::unit).Field("worldSpace", &P::worldSpace).Field("area", &P::area).Field("radius", &P::radius);
    c.Field("direction", &P::direction).Field("spread", &P::spread).Field("lifetime", &P::lifetime);
    c.Field("speed", &P::speed).Field("gravity", &P::gravity).Field("drag", &P::drag);

    c.OptionalField("sprite", &P::sprite).Field("additive", &P::additive).Field("size", &P::size);
    c.Field("endScale", &P::endScale)
        .Field("rotation", &P::rotation)
        .Field("spin", &P::spin)
        .Field("tumble", &P::tumble);
    c.Field("alignToVelocity", &P::alignToVelocity).Field("color", &P::color).Field("palette", &P::palette);
    c.Field("endTint", &P::endTint).Field("fadeIn", &P::fadeIn).Field("fadeOut", &P::fadeOut);

    c.Method("Play", &P::Play).Method("Stop", &P::Stop).Method("Pause", &P::Pause).Method("Clear", &P::Clear);
    c.Method("Emit", &P::Emit).ReadOnlyProperty("isPlaying", &P::IsPlaying);
}

// Multiplying by a large odd number sends neighbouring ids far apart; xorshift must not start at 0.
ParticleSystem::ParticleSystem() : random_(static_cast<uint32_t>(InstanceId()) * 2654435761u | 1u) {
    fan_ = NextRandom();
}

void ParticleSystem::Play() { ForFamily(&ParticleSystem::PlayAlone); }
void ParticleSystem::Stop() { ForFamily(&ParticleSystem::StopAlone); }
void ParticleSystem::Pause() { ForFamily(&ParticleSystem::PauseAlone); }
void ParticleSystem::Clear() { ForFamily(&ParticleSystem::ClearAlone); }

void ParticleSystem::ForFamily(void (ParticleSystem::*action)()) {
    for (const Ref<ParticleSystem>& system : GetNode()->GetAllInChildren<ParticleSystem>()) (*system.*action)();
}

bool ParticleSystem::IsAlive() const {
    // Testing this system first spares the walk through the children while it is still busy.
    return IsBusy() || std::ranges::any_of(GetNode()->GetAllInChildren<ParticleSystem>(), [](const auto& system) {
               return system->IsActiveAndEnabled() && system->IsBusy();
           });
}

void ParticleSystem::PlayAlone() {
    // The pause is lifted in either case, but only a paused system with something left to do
    // resumes. One that was not paused restarts its clock and keeps its living particles.
    if (std::exchange(paused_, false) && IsBusy()) return;
    emitting_ = burstDue_ = stopActionDue_ = true;
    // Time counts up from minus the delay, and EmitDue makes nothing until it reaches 0.
    time_ = -startDelay;
    owed_ = 0;
    // Room for all that can be alive at once, so that a steady stream never allocates.
    const float crowd = static_cast<float>(burst) + rate * lifetime.y + 2;
    particles_.reserve(static_cast<size_t>(std::clamp(crowd, 0.f, static_cast<float>(std::max(maxParticles, 0)))));
    if (!loop || !prewarm || !particles_.empty()) return;
    // Enough steps to cover the longest life, up to the cap: a lifetime.y of 5 takes 50 steps.
    // They also run down the start delay.
    const int steps = static_cast<int>(std::min(lifetime.y, kLongestPrewarm) / kPrewarmStep);
    for (int step = 0; step < steps; ++step) Simulate(kPrewarmStep);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable && !paused_) PlayAlone();
}

void ParticleSystem::OnDisable() {
    StopAlone();
    ClearAlone();
    // Stopped and emptied, the system would otherwise look finished, and the first update after it
    // is enabled again could fire the stop action.
    stopActionDue_ = false;
}

void ParticleSystem::OnLateUpdate() {
    if (paused_) return;
    Simulate(FrameClock::Delta());
    if (stopAction == StopAction::None || !stopActionDue_ || IsAlive()) return;
    // Cleared before acting, so that the action happens once for each start.
    stopActionDue_ = false;
    stopAction == StopAction::Destroy ? Destroy(GetNode()) : GetNode()->SetActive(false);
}

void ParticleSystem::Simulate(float seconds) {
    // Exponential decay does not depend on the frame length: with a drag of 1, a second keeps
    // about 0.37 of the speed, whether in one step or in sixty.
    const float kept = std::exp(-drag * seconds);
    // World-space particles no longer follow the node, so gravity has to take on its scale here.
    // Only the scale is applied; the direction of gravity does not turn with the node.
    const float scale = unit * (worldSpace ? std::abs(GetNode()->WorldScale().x) : 1);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + gravity * (scale * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Done before emitting, so that expired particles make room under maxParticles. It also keeps
    // age / lifetime below 1 for Draw.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
    time_ += seconds;
    if (time_ < 0) return;
    // Only the part of the step after the delay counts: if a step of 0.1 seconds ends at a time_
    // of 0.04, the rate is paid for 0.04 seconds. The burst is added once in each round.
    owed_ += rate * std::min(seconds, time_) + static_cast<float>(std::exchange(burstDue_, false) ? burst : 0);
    const float due = std::floor(owed_);
    // The fraction carries over: a rate of 5 in steps of 0.5 seconds owes 2.5, so 2 particles come
    // now and 3 in the next step. The debt is settled even with emission off, so switching it on
    // releases no backlog.
    owed_ -= due;
    if (emission) Emit(static_cast<int>(std::clamp(due, 0.f, static_cast<float>(std::max(maxParticles, 0)))));

    if (time_ < duration) return;
    // The overshoot is kept, so rounds do not drift: 1.25 in a duration of 1 goes on at 0.25.
    time_ = duration > 0 ? std::fmod(time_, duration) : 0;
    emitting_ = burstDue_ = loop;
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && ParticleCount() < maxParticles; --count) particles_.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    // Random directions would come in clumps; these fill the fan evenly, however few there are.
    fan_ = std::fmod(fan_ + kGoldenFraction + kFanJitter * NextRandom(), 1.f);
    // A fan_ of 0.5 is the middle: a direction of 90 with a spread of 60 gives headings from 60 to
    // 120 degrees.
    const Vec2 heading = Vec2{1, 0}.Rotated(direction + spread * (fan_ - 0.5f));
    const Vec2 inArea{area.x * (NextRandom() - 0.5f), area.y * (NextRandom() - 0.5f)};
    // Braced initialisers run in order, so the palette index reuses the number just drawn for
    // tumblePhase. The floor on the lifetime keeps divisions by it finite.
    Particle particle{.position = (inArea + heading * radius) * unit,
                      .velocity = heading * (Within(speed) * unit),
                      .age = 0,
                      .lifetime = std::max(Within(lifetime), kShortestLife),
                      .size = Within(size) * unit,
                      .angle = Within(rotation),
                      .spin = Within(spin),
                      .tumblePhase = NextRandom(),
                      .color = palette.empty() ? kWhite : palette[random_ % palette.size()]};
    if (worldSpace) {
        const Node& node = *GetNode();
        particle.position = node.ToWorld(particle.position).xy();
        particle.velocity = node.LocalToWorld().Vector(particle.velocity).xy();
        // The size takes the node's scale now because Draw uses an unscaled transform for
        // world-space particles.
        particle.size *= std::abs(node.WorldScale().x);
    }
    return particle;
}

float ParticleSystem::NextRandom() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(random_ >> 8) / (1 << 24);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = particle.age / particle.lifetime;
    const Color tinted = particle.color * Lerp(kWhite, endTint, t);
    // A fade of 0 never divides, since neither t nor 1 - t is below 0. With a fadeOut of 0.4, a
    // particle at t = 0.8 has half its alpha.
    const float fade = (t < fadeIn ? t / fadeIn : 1) * (1 - t < fadeOut ? (1 - t) / fadeOut : 1);
    return tinted.WithAlpha(tinted.a * fade);
}

void ParticleSystem::Draw(DrawList& list) {
    if (particles_.empty() || !sprite) return;
    // The box is in world coordinates, so the list's transform is set aside while it is pushed,
    // then restored for the particles.
    if (clipBox) {
        const Mat4 local = list.Transform();
        list.SetTransform({});
        list.PushClip(*clipBox);
        list.SetTransform(local);
    }
    if (worldSpace) list.SetTransform(Mat4::Pose({0, 0, GetNode()->WorldPosition().z}, {}, Vec3::All(1)));
    const TextureRegion& region = sprite->Region();
    for (const Particle& particle : particles_) {
        const float width = particle.size * Lerp(1, endScale, particle.age / particle.lifetime);
        // The cosine narrows the sprite as it turns: edge-on at a quarter turn, mirrored at a
        // half.
        const float facing = tumble != 0 ? std::cos(2 * kPi * (particle.tumblePhase + particle.age * tumble)) : 1;
        const Vec2 extent{width * facing, width * sprite->size.y / sprite->size.x};
        const Vec2 right = alignToVelocity ? particle.velocity.Normalized() : Vec2{1, 0}.Rotated(particle.angle);
        const Vec2 up{-right.y, right.x};

        std::array<Vertex, 4> quad;
        for (size_t i = 0; i < quad.size(); ++i) {
            const Vec2 offset = (kCorners[i] - sprite->pivot) * extent;
            quad[i] = {particle.position + right * offset.x + up * offset.y, region.At(kCorners[i])};
        }
        list.AddQuads(quad, *region.texture, {color * ColorOf(particle), SharedMaterial().get(), additive});
    }
    if (clipBox) list.PopClip();
}

}  // namespace engine
