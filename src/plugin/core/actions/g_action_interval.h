#pragma once

#include "plugin/core/actions/g_action.h"

namespace Fish {

/// An action that takes time.
class GActionInterval : public GAction {
public:
    void StartWithTarget(const Ref<Node>& node) override;
    /// The first step shows progress 0: the frame in which an action starts doesn't count.
    void Step(float dt) override;
    bool IsDone() const override { return elapsed >= duration; }

    float elapsed = 0;

protected:
    GActionInterval() = default;
    explicit GActionInterval(float seconds) { InitWithDuration(seconds); }

    /// Turns 0 into the shortest time there is, so that progress can be computed.
    void InitWithDuration(float seconds);
    float Eased(float t) const { return EaseManager::Evaluate(ease, t); }

private:
    bool firstTick = true;
};

/// Only takes time.
class GActionDelayTime : public GActionInterval {
public:
    explicit GActionDelayTime(float seconds) : GActionInterval(seconds) {}
    ActionPtr Clone() const override { return DelayTime(duration); }
};

}  // namespace Fish
