#pragma once

namespace Fish {

/// The auto-fire settings. They last for the whole run; the game scene resets them as it comes and goes.
class AutoFire {
public:
    /// How the lock's target is picked.
    enum class AutoMode { AILock, GoldFishFirst, BossFirst };

    static constexpr int defaultLock = 10;
    static constexpr int defaultFury = 10;

    static AutoFire inst;

    /// Turns every mode off. The uses left become 0 with `isRetNum`, and else the defaults.
    void StopAutoFire(bool isRetNum);
    /// Winds auto-fire up once its last mode has gone off.
    void CheckAutoFire();

    bool isAutoFire = false;  ///< Free shots; mirrored in `Play::isSkillAuto`.
    // The skill is requested again when it ends.
    bool isAutoLock = false;
    bool isAutoFury = false;
    AutoMode autoMode = AutoMode::AILock;
    // The uses that auto-fire may still start.
    int autoLockNum = defaultLock;
    int autoFuryNum = defaultFury;
    /// Nothing fires by itself, not even a held touch.
    bool pauseAutoFire = false;
};

}  // namespace Fish
