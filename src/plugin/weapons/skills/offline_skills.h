#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

class TouchListener;

/// Touch fire on the offline table, which also decides the catches there.
class SkillFireSingleMode : public Component {
public:
    static void Describe(Class<SkillFireSingleMode>& c);

    bool OnTouchBegin(Vec2 point);
    void OnTouchMove(Vec2 point);
    void OnTouchEnd(Vec2 point);
    /// Lets go of a held touch; the tutorial's steps call it.
    static void OnTouchEnd();
    void CacheFire(int fishId);
    static bool GetFireResult(int fishId);
    static int64_t GetCoinCount(int fishId);
    /// Puts the static flags back as a program starts with them: they outlive the table's scenes, not the program.
    static void Restart();

    int64_t lastCacheTime = 0;
    std::shared_ptr<TouchListener> listener;

    static inline bool isHold = false;
    static inline bool allowFire = true;
    // The tutorial's fish are caught only once it allows it.
    static inline bool goldFishDie = false;
    static inline bool HammerFishDie = false;
    static inline bool bossDie = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnBulletHitFish(int seatId, int bulletId, int fishId, Vec2 direction);
    void OnFireAllow(int seatId, bool allowed);
};

/// Lock targeting on the offline table, which the tutorial may hold to one fish.
class SkillLockSingleMode : public Component {
public:
    static void Describe(Class<SkillLockSingleMode>& c);

    void OnClick(Vec2 point);
    void LockedFish(int fishId);
    /// No fish is forced, as when a program starts.
    static void Restart() { forceLockId = 0; }

    int touchFishId = 0;
    std::shared_ptr<TouchListener> listener;
    /// While not 0, only this fish can be locked by a click.
    static inline int forceLockId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSetLock(int seatId, bool on, bool isUseDiamond);
    void OnSetFury(int seatId, bool on, bool isUseDiamond);
    void OnFishGone(int fishId);
    void OnFishDie(int fishId, int fishResId, int reason);
    void OnFishOut(int fishId, int fishResId);
    void OnAutoLock(int fishId, int seatId);
    void SkillOn();
};

/// An offline skill button: it runs lock or freeze itself, for as long as its cool-down.
class SkillManagerSingleMode : public Component {
public:
    static void Describe(Class<SkillManagerSingleMode>& c);

    virtual void OnClick();
    virtual void StartCD();
    virtual void StartCD(int skillId, float seconds);
    virtual void StopSkill();
    void StopCD();
    static void StartSkill(int skillId);

    Ref<Text> num;
    Ref<Image> maskImage;
    bool bCD = false;
    float cdTotal = 5;
    float cdTimer = 0;
    int count = 1;
    int skillId = 0;

private:
    void OnUpdate() override;
};

}  // namespace Fish
