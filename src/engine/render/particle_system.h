#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// Emits, moves and draws small sprites in the xy plane. A Vec2 that is called a range holds the least and the most
/// that each particle's own value is drawn from.
class ParticleSystem : public Renderer {
public:
    /// What happens to the node when the system and those below it have run out.
    enum class StopAction { None, Disable, Destroy };

    static void Describe(Class<ParticleSystem>& c);
    ParticleSystem();

    // These four also act on the active systems below this one.
    /// Goes on after a pause; otherwise starts emitting from the beginning.
    void Play();
    /// Stops emitting. The particles live out their time.
    void Stop();
    void Pause();
    void Clear();

    /// Makes particles now, whether it is playing or not.
    void Emit(int count);
    /// Emitting, or with particles left, and not paused.
    bool IsPlaying() const { return !paused_ && IsBusy(); }
    /// Whether this system or one below it is emitting or has particles left.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(DrawList& list) override;

    // When particles come.
    bool playOnEnable = true;
    bool loop = false;
    bool prewarm = false;  ///< A looping system starts as if it had long been running.
    bool emission = true;  ///< When off, only Emit makes particles.
    float startDelay = 0;
    float duration = 1;
    float rate = 0;  ///< Particles a second.
    int burst = 0;   ///< Particles at the start of each `duration`.
    int maxParticles = 200;
    StopAction stopAction = StopAction::None;

    // Where they start and how they move. Lengths are multiplied by `unit`: 100 carries a world effect over to a
    // canvas.
    float unit = 1;
    bool worldSpace = false;  ///< Particles stay behind when the node moves.
    Vec2 area;                ///< The size of the box that they start in.
    float radius = 0;         ///< How far out along their direction they start.
    float direction = 90;     ///< In degrees from the x axis.
    float spread = 360;       ///< The width of the fan around `direction`.
    Vec2 lifetime{1, 1};      ///< A range.
    Vec2 speed{1, 1};         ///< A range.
    Vec2 gravity;
    float drag = 0;  ///< The share of its speed that a particle loses in a second, roughly.

    // How they look.
    SpritePtr sprite;
    bool additive = false;
    Vec2 size{0.2f, 0.2f};  ///< A range of widths.
    float endScale = 1;
    Vec2 rotation;                 ///< A range, in degrees.
    Vec2 spin;                     ///< A range, in degrees a second.
    float tumble = 0;              ///< Turns a second around its own upright axis, like a tossed coin.
    bool alignToVelocity = false;  ///< Points the sprite's x axis along its flight.
    Color color = kWhite;
    std::vector<Color> palette;  ///< When not empty, each particle is also tinted by one of these.
    Color endTint = kWhite;
    float fadeIn = 0, fadeOut = 0.4f;  ///< Shares of the lifetime.
    /// When set, the particles show only inside this upright box of the world. A mask that holds the system sets it,
    /// since the system may be drawn apart from the canvas that the mask cuts.
    std::optional<Rect> clipBox;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin, tumblePhase;
        Color color;
    };

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void ForFamily(void (ParticleSystem::*action)());
    void PlayAlone();
    void StopAlone() { emitting_ = paused_ = false; }
    void PauseAlone() { paused_ = true; }
    void ClearAlone() { particles_.clear(); }
    bool IsBusy() const { return emitting_ || !particles_.empty(); }

    void Simulate(float seconds);
    void EmitDue(float seconds);
    Particle NewParticle();
    Color ColorOf(const Particle& particle) const;
    float NextRandom();
    float Within(Vec2 range) { return Lerp(range.x, range.y, NextRandom()); }

    std::vector<Particle> particles_;
    float time_ = 0;  // Within the current round; negative during the start delay.
    float owed_ = 0;  // The part of a particle that `rate` has not yet made.
    float fan_ = 0;   // Where in the fan the last particle went, from 0 to 1.
    bool emitting_ = false, paused_ = false, burstDue_ = false, stopActionDue_ = false;
    uint32_t random_;  // Its own, so that decoration never disturbs the game's random numbers.
};

}  // namespace engine
