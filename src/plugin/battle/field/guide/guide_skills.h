#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
}

namespace Fish {

/// A skill button of the tutorial's table, which needs no server. It starts locked; the tutorial unlocks it, and every
/// cool-down, when it runs out, ends the skill and locks the button again. `Skill` has the static `StartSkill`, and the
/// button's state that outlives the scene.
template <class Skill>
class GuideSkillButton : public Component {
public:
    /// Taps start the skill, with a cool-down of `cdTotal`.
    void OnClick();
    virtual void StartCD();
    /// On the button that is enabled now, for `timer` seconds.
    static void StartCD(float timer);
    virtual void StopSkill() = 0;
    void StopCD();
    void ForbidUse();
    void AllowUse();
    /// No cool-down runs, as when a program starts: it outlives the scene, not the program.
    static void Restart() {
        bCD = false;
        cdTimer = 0;
    }

    static inline bool bCD = false;
    static inline float cdTimer = 0;
    static inline Ref<Skill> inst;

    Ref<Image> maskImage;  ///< Covers the button while it cools down: fill 1 covers it whole.
    float cdTotal = 5;     ///< Seconds.
    int count = 1;         ///< Uses left; a tap uses none.
    bool isForbid = false;

protected:
    static void DescribeButton(Class<Skill>& c);
    void SetMask(float fill);

private:
    void OnEnable() override;
    void OnUpdate() override;
};

/// The tutorial's lock.
class GuideSingleModeLock : public GuideSkillButton<GuideSingleModeLock> {
public:
    static void Describe(Class<GuideSingleModeLock>& c) { DescribeButton(c); }
    static void StartSkill();
    void StopSkill() override;
};

/// The tutorial's freeze. It starts locked.
class GuideSingleModeFreeze : public GuideSkillButton<GuideSingleModeFreeze> {
public:
    static void Describe(Class<GuideSingleModeFreeze>& c) { DescribeButton(c); }
    GuideSingleModeFreeze() { isForbid = true; }
    static void StartSkill();
    void StopSkill() override;
};

/// Keeps the tutorial's sea stocked, and has the robots fire at the local player's locked fish once the tutorial has
/// seated them.
class GuideSingleModeManager : public Component {
public:
    static void Describe(Class<GuideSingleModeManager>& c);

    void DealTrack();
    static void RobotFire();

    /// Doubled before each queue: the first fish id of the next one.
    int fishStartId = 160;
    /// Seconds between two queues.
    float trackTime = 65;
    static inline bool isRobotFire = false;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Fish
