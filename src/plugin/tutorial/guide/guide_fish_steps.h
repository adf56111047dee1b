#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/events/subscriptions.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/items.h"
#include "plugin/weapons/skills/offline_skills.h"

namespace engine {
class Text;
}

namespace Fish {

class FishNode;

/// The gold fish swims in and stops; the lock step follows.
class GuideGoldFishEnter : public Component {
public:
    static void Describe(Class<GuideGoldFishEnter>&) {}

private:
    void OnStart() override;
    void Stop();
};

/// The hammer fish swims in; the freeze step follows.
class GuideHammerEnter : public Component {
public:
    static void Describe(Class<GuideHammerEnter>&) {}

private:
    void OnStart() override;
    void Advance();
};

/// The boss comes with its warning and tip; the lock step follows.
class GuideBossEnter : public Component {
public:
    static void Describe(Class<GuideBossEnter>&) {}

private:
    void OnStart() override;
    void ShowTip();
    void Advance();
};

/// The base of the lock steps: the special fish stands before a dim mask with a lock mark on it until the local seat
/// locks it.
class GuideSpecialFishLock : public Component {
public:
    static void Describe(Class<GuideSpecialFishLock>& c);

    Ref<Node> screenMaskGo, fishView, lockGo;

protected:
    /// `mayDie` is the offline table's leave for this step's fish to die, given once the fish is locked.
    GuideSpecialFishLock(int fishId, float depth, bool& mayDie) : fishId_(fishId), depth_(depth), mayDie_(mayDie) {}

    /// Puts the fish in front of the mask; false when it is not on the table.
    bool PlaceFish(bool forceLock, bool turnMark);
    void OnEnable() override;
    void OnDisable() override;
    /// The lock and the catch by the local seat of this step's fish.
    virtual void Locked() = 0;
    virtual void Caught() = 0;
    void AllowDeath();
    void ClearPermission();
    void ReportStep();
    static void ResumeFish();

    int fishResId_ = 0;
    CommonItems caught_;  ///< What the table paid for the catch.

private:
    void OnLock(int seatId, int fishId);
    void OnCatchSuccess(int reason, int seatId, int bulletId, int fishId, const CommonItems& items, int weaponId,
                        bool recovery, int boxId);
    void Release();

    struct Sorting {
        Ref<Renderer> renderer;
        SortingLayer layer;
        int order;
    };

    Subscriptions events_;
    std::vector<Sorting> sortings_;  // how the fish was drawn before it came forward
    int fishId_;
    float depth_;
    bool& mayDie_;
};

class GuideGoldFishLock : public GuideSpecialFishLock {
public:
    static void Describe(Class<GuideGoldFishLock>& c) { c.Base<GuideSpecialFishLock>(); }
    GuideGoldFishLock() : GuideSpecialFishLock(1, 3, SkillFireSingleMode::goldFishDie) {}

private:
    void OnStart() override;
    void Locked() override;
    void Caught() override;
};

class GuideHammer : public GuideSpecialFishLock {
public:
    static void Describe(Class<GuideHammer>& c) { c.Base<GuideSpecialFishLock>(); }
    GuideHammer() : GuideSpecialFishLock(2, 3, SkillFireSingleMode::HammerFishDie) {}

private:
    void OnStart() override;
    void Locked() override;
    void Caught() override;
};

class GuideBoss : public GuideSpecialFishLock {
public:
    static void Describe(Class<GuideBoss>& c) { c.Base<GuideSpecialFishLock>(); }
    GuideBoss() : GuideSpecialFishLock(3, 4.5f, SkillFireSingleMode::bossDie) {}

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Locked() override;
    void Caught() override;
    void OnBossEnd(int fishId, int);
    void ChatRound1();
    void ChatRound2();

    Subscriptions bossEvents_;
    bool ended_ = false;
};

/// The payout scene of the tutorial's boss: its rounds and its gain, then "boss_end", as the boss's own show would end.
class GuideBossPayout : public Component {
public:
    static void Describe(Class<GuideBossPayout>& c);

    Ref<Node> panel;
    Ref<Text> textRound, textGain;
    float roundSeconds = 1;

private:
    void OnEnable() override;
    void OnDisable() override { events_.Clear(); }
    void OnCatchBoss(int reason, int seatId, int bulletId, int fishId, const CommonItems& items, int weaponId,
                     int rounds, int64_t gain, bool isCarrierBall, int awakeRound, int maxRounds, int boxId);
    Routine Play(int fishId, int rounds, int64_t gain);

    Subscriptions events_;
};

/// A robot's line in a bubble over its seat, for five seconds.
void ShowChatBubble(int seatId, const std::string& text);

}  // namespace Fish
