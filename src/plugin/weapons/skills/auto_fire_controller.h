#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Keeps auto-fire going at the table: picks the lock target, asks for lock or fury again each time one ends, and
/// pauses while a window that asks for it is open.
class AutoFireController : public Component {
public:
    static void Describe(Class<AutoFireController>& c);

    /// Picks the fish to lock; without one it tries again a second later.
    void _OnEventAutoLock();
    /// The fish that the target choice would name now; 0 for none.
    static int ChooseTarget();

    int seatId = 0;
    bool isDropDrill = false;
    int pauseAutoFireViewNum = 0;
    int lockedFishId = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsLocal(int seat);
    void Schedule(float seconds);
    Routine LockLater(float seconds);
    void OnFishInOrOut(int fishId, int fishResId);
    void OnLockMark(int fishId);
    void OnBatteryLock(int seatId, int fishId);
    void OnBatteryUnlock(int seatId);
    void OnFishDie(int fishId, int fishResId, int reason);
    /// A skill of the local seat began (`on`), which uses up one of its automatic uses (`stop` ends the automatic use
    /// when none is left), or ended: true when auto-fire may then choose what comes next.
    bool SkillEnded(int seatId, bool on, int& uses, void (*stop)());
    void OnSetLock(int seatId, bool on, bool isUseDiamond);
    void OnSetFury(int seatId, bool on, bool isUseDiamond);
    void OnDrillDrop(int seatId);
    void OnDrillExplode(int seatId, Vec2 point, const FishGold& caught, int64_t gain, int drillFishId);
    void OnPauseViewOpen(const std::string& window);
    void OnStartAutoLock();
    void OnStartAutoFury();
    /// Whether a request of that skill may be on its way already, from a button that auto-fire pressed.
    bool IsAsked(double askedAt) const;
    void OnPauseViewClose(const std::string& window);

    /// Whether a request would pay for a shot once the skill runs.
    static bool HasGoldForShot();

    // When auto-fire last pressed the lock or the fury button; negative for never.
    double lockAskedAt_ = -1, furyAskedAt_ = -1;
    static void StopAutoLock();
    static void StopAutoFury();
};

/// Put on a window that pauses auto-fire, and a held touch's fire, while it is open. Every window of the game carries
/// it: one that opens over the table takes the sea out of the player's sight.
class AutoFireHelper : public Component {
public:
    static void Describe(Class<AutoFireHelper>& c);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Open();
    void Close();

    bool started_ = false, opened_ = false;
};

/// Shows the on-table tip while auto-fire runs.
class AutoFireTipView : public Component {
public:
    static void Describe(Class<AutoFireTipView>& c);

    static void SetAutoTip(bool shown);

    static inline Ref<Node> autoTip;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowAutoFire(bool shown);
};

/// The tip's buttons.
class AutoFireTip : public Component {
public:
    static void Describe(Class<AutoFireTip>& c);

    void OnBtnClose();
    void OnBtnSetting();

private:
    void OnStart() override;
};

}  // namespace Fish
