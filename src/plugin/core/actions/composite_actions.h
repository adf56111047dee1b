#pragma once

#include <array>

#include "plugin/core/actions/g_action_interval.h"

// These hand their parts plain progress, and each part applies its own ease.
namespace Fish {

/// Two actions, one after the other. Longer sequences are pairs within pairs.
class GActionSequence : public GActionInterval {
public:
    /// Throws for an empty list.
    static ActionPtr Create(const std::vector<ActionPtr>& values);
    static ActionPtr CreateWithTwoActions(ActionPtr one, ActionPtr two);

    GActionSequence(ActionPtr one, ActionPtr two);
    ActionPtr Clone() const override { return CreateWithTwoActions(actions[0]->Clone(), actions[1]->Clone()); }
    void StartWithTarget(const Ref<Node>& node) override;
    void Stop() override;
    void Update(float t) override;

private:
    static constexpr int kNoPart = -1;

    void FinishFirstPart();

    std::array<ActionPtr, 2> actions;
    float split = 0;  // The progress at which the second part takes over.
    int last = kNoPart;
};

/// Two actions side by side; the shorter one holds its end.
class GActionSpawn : public GActionInterval {
public:
    /// Throws for an empty list.
    static ActionPtr Create(const std::vector<ActionPtr>& values);
    static ActionPtr CreateWithTwoActions(ActionPtr one, ActionPtr two);

    GActionSpawn(ActionPtr one, ActionPtr two);
    ActionPtr Clone() const override { return CreateWithTwoActions(_one->Clone(), _two->Clone()); }
    void StartWithTarget(const Ref<Node>& node) override;
    void Stop() override;
    void Update(float t) override;

private:
    ActionPtr _one, _two;
};

/// An action several times over, started afresh for each run. An instant action runs one time fewer than asked.
class GActionRepeat : public GActionInterval {
public:
    GActionRepeat(ActionPtr action, uint32_t times);
    ActionPtr Clone() const override { return Repeat(_innerAction->Clone(), _timesAsked); }
    bool IsDone() const override { return _total == _times; }
    void StartWithTarget(const Ref<Node>& node) override;
    void Stop() override;
    void Update(float t) override;

private:
    ActionPtr _innerAction;
    bool _actionInstant;
    uint32_t _timesAsked, _times;
    uint32_t _total = 0;  // Runs that have ended.
};

/// An action over and over; what a frame overshoots is carried into the next run.
class GActionRepeatForever : public GActionInterval {
public:
    explicit GActionRepeatForever(std::shared_ptr<GActionInterval> action) : _innerAction(std::move(action)) {}
    ActionPtr Clone() const override { return RepeatForever(_innerAction->Clone()); }
    bool IsDone() const override { return false; }
    void StartWithTarget(const Ref<Node>& node) override;
    void Step(float dt) override;

private:
    std::shared_ptr<GActionInterval> _innerAction;
};

}  // namespace Fish
